// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#ifndef QUARLEN_NMEA_DIR
#error QUARLEN_NMEA_DIR names the folder of recorded receiver captures
#endif

// A recorded receiver capture (tests/data/nmea): its sentences, without the
// notes at the top ("# ..."), blank lines and line ends. Standard library
// only, so that plain tests and benchmarks can read one too.
class RecordedLog
{
public:
    // `name` is a file of the folder, "telit-he910.log"; a file that cannot
    // be read has no lines.
    explicit RecordedLog(const std::string &name)
    {
        std::ifstream in(path(name), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] != '#')
                m_lines.push_back(line);
        }
    }

    const std::vector<std::string> &lines() const & { return m_lines; }
    // For `for (... : RecordedLog(name).lines())`: the lines outlive the log.
    std::vector<std::string> lines() && { return std::move(m_lines); }

    // The sentences each ended by CR LF, as the receiver sent them.
    std::string bytes() const
    {
        std::string text;
        for (const std::string &line : m_lines)
            text += line + "\r\n";
        return text;
    }

    static std::string path(const std::string &name)
    {
        return std::string(QUARLEN_NMEA_DIR) + "/" + name;
    }

    // Every capture of the folder, in name order.
    static std::vector<std::string> names()
    {
        std::vector<std::string> found;
        for (const auto &entry : std::filesystem::directory_iterator(QUARLEN_NMEA_DIR))
            if (entry.path().extension() == ".log")
                found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::vector<std::string> m_lines;
};
