#include "position/SkyView.h"

#include "position/nmea/GsvSentence.h"

namespace {

// The talkers that count, in the order of SkyView's table; -1 for others.
int TalkerIndex(const std::array<char, 2> &talker)
{
    if (talker[0] != 'G')
        return -1;
    switch (talker[1]) {
    case 'P': return 0;
    case 'L': return 1;
    case 'A': return 2;
    case 'B': return 3;
    case 'N': return 4;
    default: return -1;
    }
}

} // namespace

void SkyView::reset()
{
    m_talkers = {};
}

bool SkyView::feed(std::string_view line)
{
    // Noise may run into a sentence without a line break: read from the last "$".
    const std::size_t dollar = line.rfind('$');
    if (dollar == std::string_view::npos)
        return false;
    GsvSentence sentence;
    return ParseGSV(line.substr(dollar), sentence) && feed(sentence);
}

bool SkyView::feed(const GsvSentence &sentence)
{
    const int index = TalkerIndex(sentence.talker);
    if (index < 0)
        return false;

    Talker &t = m_talkers[static_cast<std::size_t>(index)];
    if (sentence.number == 1) {
        t.total = sentence.total; // a cycle still open is cut short: dropped
        t.inView = sentence.inView;
        t.bestSnr = sentence.bestSnr;
    } else if (t.total == sentence.total && t.next == sentence.number) {
        if (sentence.bestSnr > t.bestSnr)
            t.bestSnr = sentence.bestSnr;
    } else {
        t.total = 0; // a sentence is missing
        return false;
    }
    t.next = sentence.number + 1;
    if (sentence.number < t.total)
        return false;
    t.known = true;
    t.knownInView = t.inView;
    t.knownBestSnr = t.bestSnr;
    t.total = 0;
    return true;
}

bool SkyView::known() const
{
    for (const Talker &t : m_talkers)
        if (t.known)
            return true;
    return false;
}

int SkyView::satellitesInView() const
{
    int sum = 0;
    for (const Talker &t : m_talkers)
        if (t.known)
            sum += t.knownInView;
    return sum;
}

int SkyView::bestSnr() const
{
    int best = -1;
    for (const Talker &t : m_talkers)
        if (t.known && t.knownBestSnr > best)
            best = t.knownBestSnr;
    return best;
}
