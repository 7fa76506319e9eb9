#include "framework/tr.h"

namespace fc {
namespace {

std::function<std::string(std::string_view)> currentTranslator;

}  // namespace

std::string Tr(std::string_view source) {
    return currentTranslator ? currentTranslator(source) : "<NoKey>" + std::string(source);
}

void SetTranslator(std::function<std::string(std::string_view)> translator) {
    currentTranslator = std::move(translator);
}

void UseSourceTexts() {
    SetTranslator([](std::string_view source) { return std::string(source); });
}

}  // namespace fc
