/// Spoils sound files at random. In half of them only values change, so that they get past the parser.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace fc {

/// A sound input, and the name under which its reader meets it.
struct Sample {
    std::string name;
    std::string bytes;
};

class Mutator {
public:
    Mutator(std::vector<Sample> corpus, uint64_t seed) : corpus(std::move(corpus)), random(seed) {}

    /// One of the corpus with a few changes.
    Sample Next();

private:
    struct Range {
        size_t begin = 0;
        size_t length = 0;

        std::string In(const std::string& bytes) const { return bytes.substr(begin, length); }
    };

    void ChangeValue(std::string& bytes);
    void ChangeSyntax(std::string& bytes);
    void Wrap(std::string& bytes, Range range);

    const std::string& AnyBytes() { return corpus[Below(corpus.size())].bytes; }
    size_t Below(size_t end) { return end > 0 ? random.Next() % end : 0; }
    std::string_view OneOf(std::span<const std::string_view> texts) { return texts[Below(texts.size())]; }
    Range AnyRange(std::string_view bytes);
    Range AnyLine(std::string_view bytes);
    Range AnyNumber(std::string_view bytes);
    /// What stands between a pair of double quotes.
    Range AnyQuoted(std::string_view bytes);

    std::vector<Sample> corpus;
    RandomSource random;
};

}  // namespace fc
