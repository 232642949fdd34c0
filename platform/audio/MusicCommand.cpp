/*
 * Turns a line of text into a MusicCommand in two steps: SplitWords cuts it at blanks, honouring
 * quotes, and ParseMusicCommand compares the words with the few accepted forms. Matching is exact
 * and case-sensitive. Bad quoting, an unknown verb and a surplus word all give the same empty
 * result, so a caller cannot tell them apart.
 */
#include "platform/audio/MusicCommand.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Reads a word in double quotes from text[i] on, moving i past it; a backslash takes the next
// character as it is. Nothing when the quote is left open or a letter sticks to it.
std::optional<std::string> ReadQuotedWord(std::string_view text, std::size_t& i)
{
    std::string word;
    // Steps over the opening quote, which SplitWords has already seen.
    ++i;
    while (i < text.size()) {
        char c = text[i++];
        if (c == '"') {
            if (i < text.size() && !IsBlank(text[i])) {
                return std::nullopt;
            }
            return word;
        }
        // Lets a quote stand inside the word: "a\"b" reads as a"b. A backslash at the very end has
        // nothing to take and fails.
        if (c == '\\') {
            if (i == text.size()) {
                return std::nullopt;
            }
            c = text[i++];
        }
        word += c;
    }
    return std::nullopt;
}

// Reads a word up to the next blank; nothing when a quote stands inside it.
std::optional<std::string> ReadPlainWord(std::string_view text, std::size_t& i)
{
    std::string word;
    while (i < text.size() && !IsBlank(text[i])) {
        if (text[i] == '"') {
            return std::nullopt;
        }
        word += text[i++];
    }
    return word;
}

// Empty or blank text gives an empty list, not a failure; only bad quoting fails.
std::optional<std::vector<std::string>> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
        if (i == text.size()) {
            return words;
        }
        // Both readers leave i just past the word, so the loop goes on from there. A pair of
        // quotes with nothing between them counts as an empty word.
        auto word = text[i] == '"' ? ReadQuotedWord(text, i) : ReadPlainWord(text, i);
        if (!word) {
            return std::nullopt;
        }
        words.push_back(std::move(*word));
    }
}

bool WordsAre(const std::vector<std::string>& words, std::size_t from,
              std::initializer_list<std::string_view> expected)
{
    // The count must match exactly, so trailing words are refused and the indexing below stays in
    // range.
    if (words.size() != from + expected.size()) {
        return false;
    }
    std::size_t i = from;
    for (std::string_view word : expected) {
        if (words[i++] != word) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<MusicCommand> ParseMusicCommand(std::string_view text)
{
    auto split = SplitWords(text);
    // Each form has at least a verb and one more word, which makes words[0] and words[1] valid
    // from here on.
    if (!split || split->size() < 2) {
        return std::nullopt;
    }
    const std::vector<std::string>& words = *split;
    const std::string& verb = words[0];
    using Verb = MusicCommand::Verb;

    if (verb == "open") {
        // The count is tested first, as the other tests index up to words[5]. For example, open
        // "my song.mid" type sequencer alias tune gives the device tune and the file my song.mid.
        const bool wellFormed = words.size() == 6 && words[2] == "type"
            && words[3] == "sequencer" && words[4] == "alias" && !words[1].empty()
            && !words[5].empty();
        if (!wellFormed) {
            return std::nullopt;
        }
        return MusicCommand{Verb::Open, words[5], words[1]};
    }

    // In the remaining forms the second word is the alias, as in: seek tune to start.
    const std::string& device = words[1];
    if (verb == "seek" && WordsAre(words, 2, {"to", "start"})) {
        return MusicCommand{Verb::SeekToStart, device, {}};
    }
    // The word notify is accepted but not passed on; both forms give the same command.
    if (verb == "play" && (WordsAre(words, 2, {}) || WordsAre(words, 2, {"notify"}))) {
        return MusicCommand{Verb::Play, device, {}};
    }
    if (verb == "stop" && WordsAre(words, 2, {})) {
        return MusicCommand{Verb::Stop, device, {}};
    }
    if (verb == "close" && WordsAre(words, 2, {})) {
        return MusicCommand{Verb::Close, device, {}};
    }
    if (verb == "set" && WordsAre(words, 2, {"time", "format", "milliseconds"})) {
        return MusicCommand{Verb::SetMilliseconds, device, {}};
    }
    if (verb == "status" && WordsAre(words, 2, {"length"})) {
        return MusicCommand{Verb::StatusLength, device, {}};
    }
    if (verb == "status" && WordsAre(words, 2, {"position"})) {
        return MusicCommand{Verb::StatusPosition, device, {}};
    }
    // A known verb with the wrong words after it ends here too.
    return std::nullopt;
}

} // namespace platform
