#pragma once

#include <array>
#include <string_view>

struct GsvSentence;

// Satellites in view, from the receiver's GSV cycles.
//
// A cycle is sentences 1 to N of one talker that all say N. A cycle cut
// short (a sentence missing, or a new sentence 1 before N) is dropped and
// counts for nothing; each talker shows its latest complete cycle.
class SkyView {
public:
    void reset(); // the data port was (re)opened
    // Reads one complete line (no CR/LF). Returns true when the line
    // completed a GSV cycle, i.e. satellitesInView()/bestSnr() may have changed.
    bool feed(std::string_view line);
    // The same for a sentence decoded already.
    bool feed(const GsvSentence &sentence);
    bool known() const;            // at least one complete cycle seen
    int satellitesInView() const;  // summed over talkers GP, GL, GA, GB, GN (latest complete cycle of each)
    int bestSnr() const;           // strongest SNR in dB-Hz over those cycles; -1 when none reported

private:
    struct Talker {
        // The cycle being read.
        int total = 0; // 0: none
        int next = 0;  // the sentence number that must come next
        int inView = 0;
        int bestSnr = -1;
        // The latest complete cycle.
        bool known = false;
        int knownInView = 0;
        int knownBestSnr = -1;
    };
    std::array<Talker, 5> m_talkers{}; // GP, GL, GA, GB, GN
};
