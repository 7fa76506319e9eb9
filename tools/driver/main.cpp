/// The game with no window: commands on standard input, answers on standard output.

#include <iostream>

#include "driver/commands.h"
#include "driver/driver.h"
#include "engine/base/faults.h"
#include "platform/quit_signal.h"

int main(int argc, char** argv) {
    using fc::platform::QuitSignal;
    try {
        const std::optional<fc::Options> options = fc::Options::Parse(argc, argv);
        if (!options) return EXIT_SUCCESS;

        // Comes before the driver is made, so that a signal during loading is noticed by the loop.
        QuitSignal::Catch();
        fc::Driver driver(*options);
        std::string line;
        while (driver.IsRunning() && !QuitSignal::WasRaised() && std::getline(std::cin, line)) {
            // The flush of endl matters: a program at the other end of a pipe waits for this
            // answer before its next command.
            std::cout << fc::Answer(driver, line) << std::endl;
        }
        // Does nothing if the game has already ended, and leaves its failure to be read below.
        driver.Quit();
        if (!driver.Failure().empty()) throw std::runtime_error(driver.Failure());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "fourcandles-drive: " << fc::Faults::Describe(error) << '\n';
        return EXIT_FAILURE;
    }
}
