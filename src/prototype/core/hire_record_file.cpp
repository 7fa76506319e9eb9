/*
 * Hires are kept as one JSON object whose list grows by an entry for each hire. Writing reads the
 * whole book, appends to it and replaces the file; reading turns the same list back into records.
 * Both go through ReadBook, which throws on a damaged file, and through ForEachField, which keeps
 * the written and the read keys alike. The two public calls catch and log such errors, so a broken
 * book does not reach the caller as an exception.
 */
#include "prototype/core/hire_record_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "platform/storage/files.h"
#include "prototype/core/debug_helper.h"
#include "prototype/windows/top_window.h"

namespace fc::prototype {
namespace {

using Json = nlohmann::ordered_json;
using platform::Files;

constexpr char kHiresKey[] = "雇佣记录";

/// Names the fields in the order in which they are written.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
    visit("year", record.year);
    visit("month", record.month);
    visit("week", record.week);
    visit("level", record.level);
    visit("vocationId", record.vocationId);
    visit("vocation", record.vocation);
    visit("name", record.name);
    visit("wage", record.wage);
}

// ordered_json keeps the order of insertion, so the keys stand in the file as ForEachField visits
// them.
Json ToJson(const HireRec& record) {
    Json hire;
    ForEachField(record, [&](const char* key, const auto& value) { hire[key] = value; });
    return hire;
}

platform::Path PathOf(std::string_view fileName) { return Files::WritableFolder() / fmt::format("{}.json", fileName); }

/// Throws one line on why, unless the file is missing or holds a list of hires.
Json ReadBook(const platform::Path& file) {
    // A missing file counts as an empty book, which lets the first hire create it.
    if (!Files::Exists(file)) return {{kHiresKey, Json::array()}};
    std::error_code error;
    const std::optional<std::string> text = Files::Read(file, error);
    if (!text) throw std::runtime_error(fmt::format("it cannot be read ({})", error.message()));
    // The bytes of the file may be any.
    DebugHelper::Log("读出temp：{}", Escaped(*text));
    Json book;
    try {
        book = Json::parse(*text);
    } catch (const Json::exception& broken) {
        // The reader's words quote the bytes that it last read, which may be any.
        throw std::runtime_error("it is not valid JSON: " + Escaped(WithoutErrorCode(broken.what())));
    }
    if (!book.is_object() || !book.contains(kHiresKey)) throw std::runtime_error("it holds no hires");
    if (!book[kHiresKey].is_array()) throw std::runtime_error("the hires are not a list");
    return book;
}

}  // namespace

HireRec HireOfToday() {
    // Without a top panel the date stays empty. With one, its texts fill the first three members
    // by position, so HireRec must go on beginning with year, month and week.
    const auto top = TopWindow::Instance();
    return top ? HireRec{top->TextYear(), top->TextMonth(), top->TextWeek()} : HireRec();
}

void WriteHireRec(const HireRec& record, std::string_view fileName) {
    const platform::Path file = PathOf(fileName);
    try {
        const Json hire = ToJson(record);
        DebugHelper::Log("hireObj:{}\n{}", hire.dump(), Escaped(Files::WritableFolder().native()));

        Json book = ReadBook(file);
        book[kHiresKey].push_back(hire);
        // The new text is complete before the file is touched: a throw from ReadBook, or from dump
        // on text that is not UTF-8, leaves the old hires in place.
        const std::string text = book.dump();
        DebugHelper::Log("{}{}", Files::Exists(file) ? "已有雇佣记录：" : "VRZRecObj:", text);
        if (!Files::Replace(file, text)) throw std::runtime_error("it cannot be written");
    } catch (const std::exception& error) {
        LogError("The hire was not recorded in {}: {}", Escaped(file.native()), WithoutErrorCode(error.what()));
    }
}

std::vector<HireRec> ReadHireRec(std::string_view fileName) {
    const platform::Path file = PathOf(fileName);
    std::vector<HireRec> records;
    try {
        const Json book = ReadBook(file);
        for (const Json& hire : book.at(kHiresKey)) {
            HireRec record;
            // A missing key leaves the member's default, so a hire without "wage" reads as 0. A
            // value of the wrong type, such as text for a number, throws and ends the reading.
            ForEachField(record, [&](const char* key, auto& value) { value = hire.value(key, value); });
            DebugHelper::Log("读取到的雇佣记录：{} {}", record.year, record.month);
            records.push_back(std::move(record));
        }
    } catch (const std::exception& error) {
        LogError("No hires are listed from {}: {}", Escaped(file.native()), WithoutErrorCode(error.what()));
    }
    return records;
}

void JsonTest() {
    // This key is not the one that ReadBook looks for, and no file is written.
    DebugHelper::LogError("Json test: {}", Json{{"HireAndFireRec", Json::array({ToJson(HireOfToday())})}}.dump());
}

}  // namespace fc::prototype
