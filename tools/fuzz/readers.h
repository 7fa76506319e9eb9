/// The readers of outside input, each wrapped so that it can be fed spoilt files.
#pragma once

#include <map>
#include <memory>

#include "fuzz/mutator.h"

namespace fc {

enum class Verdict { Accepted, Refused };

class Reader {
public:
    using Factory = std::unique_ptr<Reader> (*)();

    static const std::map<std::string, Factory>& All();

    virtual ~Reader() = default;
    virtual std::vector<Sample> Corpus() = 0;
    /// Throws when the reader misbehaves: a refusal with no clear error, or an input that does not survive saving.
    virtual Verdict Read(const Sample& input) = 0;
};

}  // namespace fc
