/*
 * Holds one translator for the whole program, which `Tr` asks for each text; while none is set,
 * texts come back marked as missing.
 */
#include "framework/tr.h"

#include "engine/base/faults.h"

namespace fc {
namespace {

std::function<std::string(std::string_view)> currentTranslator;

}  // namespace

std::string Tr(std::string_view source) { return currentTranslator ? currentTranslator(source) : MissingText(source); }

std::string MissingText(std::string_view source) {
    Faults::Report("No dictionary entry for \"" + std::string(source) + "\"");
    return "<NoKey>" + std::string(source);
}

void SetTranslator(std::function<std::string(std::string_view)> translator) {
    currentTranslator = std::move(translator);
}

void UseSourceTexts() {
    // The result is a string of its own, independent of the viewed characters.
    SetTranslator([](std::string_view source) { return std::string(source); });
}

}  // namespace fc
