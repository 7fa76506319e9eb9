/// Feeds spoilt copies of good files to the readers, and stops at the first crash, hang or unclear error. The same
/// seed gives the same inputs. It finds most in a build with FOURCANDLES_SANITIZE.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "engine/base/log.h"
#include "fuzz/readers.h"
#include "support/temp_folder.h"

namespace fc {
namespace {

/// An input that takes longer counts as a hang, and the alarm signal ends the program.
constexpr unsigned kPatienceSeconds = 60;

struct Stretch {
    uint64_t seed = 1;
    int inputs = std::numeric_limits<int>::max();
    int seconds = 120;
};

void Fuzz(const std::string& name, const Stretch& stretch, const TempFolder& evidence) {
    using Clock = std::chrono::steady_clock;
    const std::unique_ptr<Reader> reader = Reader::All().at(name)();
    Mutator mutator(reader->Corpus(), stretch.seed);
    const Clock::time_point end = Clock::now() + std::chrono::seconds(stretch.seconds);
    int inputs = 0;
    int refused = 0;
    for (; inputs < stretch.inputs && Clock::now() < end; ++inputs) {
        const Sample input = mutator.Next();
        evidence.Write("name", name + ": " + input.name + "\n");
        evidence.Write("input", input.bytes);
        alarm(kPatienceSeconds);
        refused += reader->Read(input) == Verdict::Refused;
    }
    alarm(0);
    fmt::print(stderr, "{}: {} inputs, {} refused\n", name, inputs, refused);
}

}  // namespace
}  // namespace fc

int main(int argc, char** argv) {
    fc::Stretch stretch;
    std::vector<std::string> readers;
    CLI::App app("Feeds spoilt files to the game's readers.");
    app.add_option("--seed", stretch.seed, "Chooses the inputs");
    app.add_option("--inputs", stretch.inputs, "At most this many a reader");
    app.add_option("--seconds", stretch.seconds, "At most this long a reader; default 120");
    app.add_option("readers", readers)->required()->check(CLI::IsMember(fc::Reader::All()));
    CLI11_PARSE(app, argc, argv);

    fc::SetLogSink([](fc::LogLevel, std::string_view) {});
    const fc::TempFolder evidence;
    fmt::print(stderr, "After a failure, the input to blame is left in {}\n", evidence.Path().string());
    // An exception is left uncaught on purpose: it then ends the program as a crash does, and the folder stays.
    for (const std::string& reader : readers) fc::Fuzz(reader, stretch, evidence);
}
