#include "prototype/core/data_manager.h"

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "platform/storage/files.h"
#include "prototype/core/debug_helper.h"

namespace fc::prototype {
namespace {

/// The columns of the attribute table that are in use.
enum AttributeColumn { kVocation = 0, kRank = 2, kFirstPower = 3, kWages = 11, kRarity = 14, kExp = 15 };

constexpr int kTracedRow = 20;
constexpr int kLooks = 2;
constexpr int kAgeLimit = 300;

constexpr char kOlderSorcererHeader[] = "id|imgid|age|homeplace|name|vocationId|level|hobby|averseness|rarity|wages";
constexpr char kMonsterHeader[] = "id|raceId|size|targetId|disposition|skill1|skill2";

SorcererConf ReadSorcerer(const TableRow& r) {
    return {r.Int(0),  r.Int(1),  r.Int(2),    r.Text(3),  r.Text(4), r.Int(5),  r.Text(6),
            r.Int(7),  r.Text(8), r.Text(9),   r.Text(10), r.Int(11), r.Int(12), r.Int(13),
            r.Int(14), r.Int(15), r.Float(16), r.Text(17), r.Text(18)};
}

HumanZoneConf ReadZone(const TableRow& r) {
    return {r.Int(0), r.Text(1), static_cast<ZoneID>(r.Int(2)), r.Int(3), r.Text(4), r.Text(5)};
}

MonsterCostConf ReadCost(const TableRow& r) { return {r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4)}; }

MakeConf ReadVerdict(const TableRow& r) { return {r.Int(0), r.Text(1)}; }

MaterialConf ReadMaterial(const TableRow& r) {
    return {
        r.Int(0), r.Text(1), r.Int(2), static_cast<CostType>(r.Int(3)), r.Text(4), static_cast<ItemEffect>(r.Int(5))};
}

template <class Record>
auto Refilling(std::vector<Record>& list, Record (*read)(const TableRow&)) {
    list.clear();
    return [&list, read](const TableRow& row) {
        list.push_back(read(row));
        return true;
    };
}

auto Filling(DataManager::NumbersByName& map) {
    return [&map](const TableRow& row) { return map.emplace(row.Text(0), row.Int(1)).second; };
}

auto Filling(DataManager::Rows& rows) {
    return [&rows](const TableRow& row) { return rows.emplace(row.Number(), row).second; };
}

/// Any row but the last, unless that is the only one.
const TableRow& DrawRow(const DataManager::Rows& rows) {
    return rows.at(Random::Range(1, static_cast<int>(rows.size())));
}

template <class Step>
void LoggingBadFields(std::string_view source, int row, Step step) {
    try {
        step();
    } catch (const BadField& error) {
        LogError("{}, row {}: {}", source, row, error.what());
    }
}

template <class Trace>
Action Tracing(const DataManager::Rows& rows, Trace trace) {
    return [&rows, trace] {
        if (rows.contains(kTracedRow)) LoggingBadFields("trace", kTracedRow, [&] { trace(rows.at(kTracedRow)); });
    };
}

/// The table of that name in the writable folder, or nothing, logged, for a name that is not a plain file name and so
/// could lead out of it, or that holds a control character, which would break the lines of a log or a listing or
/// steer the terminal that shows them.
std::optional<platform::Path> UpkeptTable(std::string_view fileName) {
    const bool isPlain = !fileName.empty() && fileName != "." && fileName != ".." &&
                         fileName.find('/') == std::string_view::npos && !HasControlCharacter(fileName);
    if (!isPlain) {
        LogError("\"{}\" is not the plain name of a table file, so nothing is written", Escaped(fileName));
        return std::nullopt;
    }
    return platform::Files::WritableFolder() / fmt::format("{}.csv", fileName);
}

/// What a table holds: empty when it is missing, and nothing, logged, when it is there but cannot be read. Such a table
/// is never rewritten, since whatever was written in its place would lose its rows.
std::optional<std::string> ReadUpkept(const platform::Path& file) {
    if (!platform::Files::Exists(file)) return std::string();
    std::error_code error;
    std::optional<std::string> text = platform::Files::Read(file, error);
    if (!text) {
        LogError("{} is there but cannot be read ({}), so it is left as it is", Escaped(file.native()),
                 error.message());
    }
    return text;
}

/// A field of a row that is written, by the name of its column.
struct Field {
    std::string_view column;
    std::string_view text;
};

/// A character that a field cannot hold, by its name in the log.
struct Unfit {
    char character;
    std::string_view name;
};

/// The format has no quoting, so a line feed or a "|" in a field would make rows or columns of its own. A carriage
/// return ends the line for readers that take either as its end, and a NUL ends the text for many.
constexpr Unfit kUnfit[] = {{'\n', "a line feed"}, {'\r', "a carriage return"}, {'\0', "a NUL"}, {'|', "a \"|\""}};

bool FieldsFit(std::string_view file, std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        for (const Unfit& unfit : kUnfit) {
            if (field.text.find(unfit.character) == std::string_view::npos) continue;
            LogError("{}: the field {} holds {}, so the row is not written", file, field.column, unfit.name);
            return false;
        }
    }
    return true;
}

/// A staff table's first line is its header where it names the first column; a row starts with a number there.
bool IsStaffHeader(std::string_view line) { return line.substr(0, line.find('|')) == "id"; }

/// The rows of a staff table, counted from 1 in a table with or without its header. A last row with no line feed is
/// one too.
std::vector<std::string_view> StaffRows(std::string_view text) {
    std::vector<std::string_view> rows = Split(text, '\n');
    if (!rows.empty() && rows.back().empty()) rows.pop_back();
    if (!rows.empty() && IsStaffHeader(rows.front())) rows.erase(rows.begin());
    return rows;
}

}  // namespace

void DataManager::SetPath() { path = platform::Files::ShippedFolder() / "prototype"; }

void DataManager::OpenSorcererDatabase() {
    sorcererLoad = Open("OpenSorcererDatabase", "/sorcerer.csv", Refilling(sorcererData, ReadSorcerer));
}

void DataManager::OpenHumanZoneDataBase() {
    Open("OpenHumanZoneDataBase", "/zone.csv", Refilling(humanZoneData, ReadZone));
}

void DataManager::OpenMonsterCostDataBase() {
    Open("OpenMonsterCostDataBase", "/monstercost.csv", Refilling(monsterCostData, ReadCost));
}

void DataManager::OpenMonsterMap() { Open("OpenMonsterMap", "/monstermap.csv", Filling(monsterMap)); }

void DataManager::OpenMonsterSizeMap() { Open("", "/monstersizemap.csv", Filling(monsterSizeMap)); }

void DataManager::OpenMakeWordsDataBase() {
    Open("OpenMakeWordsDataBase", "/makewords.csv", Refilling(makeData, ReadVerdict));
}

void DataManager::OpenSorcererAttributeDatabase() {
    const auto trace = [](const TableRow& row) {
        DebugHelper::Log("读到的关键角色属性  职业：{} 阶级：{} 能力1：{}", row.Text(kVocation), row.Text(kRank),
                         row.Text(kFirstPower));
        DebugHelper::Log("随机到的能力值：{}", RandomAttribue(row.Text(kWages)));
    };
    Open("OpenSorcererAttributeDatabase", "/sorcererattribute.csv", Filling(sorcererAttributeData),
         Tracing(sorcererAttributeData, trace));
}

void DataManager::OpenSorcererNameDatabase() {
    Open("OpenSorcererNameDatabase", "/sorcerernames.csv", Filling(sorcererNameData));
}

void DataManager::OpenSorcererFNameDatabase() {
    Open("OpenSorcererFNameDatabase", "/sorcererfnames.csv", Filling(sorcererFNameData));
}

void DataManager::OpenVrzEventData() {
    const auto trace = [](const TableRow& row) {
        DebugHelper::Log("================={} 发生阶段：{} 事件名：{}", row.Text(0), row.Text(1), row.Text(2));
    };
    Open("OpenVrzEventData", "/vrzevent.csv", Filling(vrzEvent), Tracing(vrzEvent, trace));
}

void DataManager::OpenMaterialDataBase() {
    Open("OpenMaterialDataBase", "/MaterialItem.csv", Refilling(materialData, ReadMaterial));
}

void DataManager::OpenSkillDatabase() { Open("OpenSkillDatabase", "/skill.csv", Filling(skillData)); }

RoutineHandle DataManager::Open(std::string_view banner, std::string file, RowReader read, Action then) {
    if (!banner.empty()) DebugHelper::Log("============={}=============={}", banner, Escaped(path));
    return StartRoutine(Load(std::move(file), std::move(read), std::move(then)));
}

Routine DataManager::Load(std::string file, RowReader read, Action then) {
    const platform::PendingTransfer fetch = platform::Files::ReadAsync(path + file);
    while (!fetch->isDone) co_await NextFrame();
    // A missing table is empty without a word, but one that is there and cannot be read is worth one.
    if (fetch->Failed() && platform::Files::Exists(path + file)) LogError("{}, so its table stays empty", fetch->error);

    for (const TableRow& row : TableRow::AllOf(fetch->body)) {
        bool isNew = true;
        LoggingBadFields(file, row.Number(), [&] { isNew = read(row); });
        if (!isNew) {
            LogError("{}, row {}: the key is there already", file, row.Number());
            co_return;
        }
    }
    if (then) then();
}

void DataManager::CreateSorcererConfAndAdd(int id) {
    if (sorcererAttributeData.empty() || sorcererNameData.empty() || sorcererFNameData.empty()) return;
    const TableRow& attributes = DrawRow(sorcererAttributeData);
    const TableRow& name = DrawRow(sorcererNameData);
    const TableRow& familyName = DrawRow(sorcererFNameData);
    DebugHelper::Log("随机attrIdx：{}", attributes.Number());

    LoggingBadFields("/sorcererattribute.csv", attributes.Number(), [&] {
        SorcererConf candidate{.id = id,
                               .imgId = Random::Range(1, kLooks + 1),
                               .age = Random::Range(1, kAgeLimit),
                               .name = name.Line() + familyName.Line(),
                               .vocation = attributes.Text(kVocation),
                               .rarity = attributes.Text(kRarity),
                               .wages = RandomAttribue(attributes.Text(kWages)),
                               .exp = attributes.Float(kExp)};
        size_t column = kFirstPower;
        for (int* power : {&candidate.power1, &candidate.power2, &candidate.power3, &candidate.power4}) {
            *power = RandomAttribue(attributes.Text(column++));
        }
        sorcererData.push_back(std::move(candidate));
    });
}

void DataManager::RemoveOneLine(int row) {
    sorcererData.clear();
    const platform::Path file = *UpkeptTable("sorcerer");
    const std::optional<std::string> text = ReadUpkept(file);
    if (!text) return;
    std::vector<std::string_view> rows = StaffRows(*text);
    if (rows.empty()) return DebugHelper::Log("木有可删数据啦~");
    if (row < 1 || row > std::ssize(rows)) {
        return LogError("{} has no row {}, so it is left as it is", Escaped(file.native()), row);
    }

    rows.erase(rows.begin() + (row - 1));
    std::string kept = fmt::format("{}\n", kOlderSorcererHeader);
    for (const std::string_view line : rows) kept += fmt::format("{}\n", line);
    platform::Files::Replace(file, kept);
}

void DataManager::SCreateOrInsertLine(std::string_view fileName, const SorcererConf& conf) const {
    const std::optional<platform::Path> file = UpkeptTable(fileName);
    if (!file || !FieldsFit(file->filename().string(), {{"homeplace", conf.homeplace},
                                                        {"name", conf.name},
                                                        {"hobby", conf.hobby},
                                                        {"averseness", conf.averseness},
                                                        {"rarity", conf.rarity}})) {
        return;
    }
    std::optional<std::string> text = ReadUpkept(*file);
    if (!text) return;
    // An empty table gets its header as a missing one does, and a last row with no line feed gets one, so that the
    // new row neither stands for the header nor runs on from that row.
    if (text->empty()) *text = fmt::format("{}\n", kOlderSorcererHeader);
    if (!text->ends_with('\n')) *text += '\n';
    *text += fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}\n", conf.id, conf.imgId, conf.age, conf.homeplace, conf.name,
                         conf.vocationId, conf.level, conf.hobby, conf.averseness, conf.rarity, conf.wages);
    platform::Files::Replace(*file, *text);
}

void DataManager::MCreateOrInsertLine(std::string_view fileName, const MonsterConf& /*conf*/) const {
    const std::optional<platform::Path> file = UpkeptTable(fileName);
    if (file && !platform::Files::Exists(*file)) platform::Files::Replace(*file, fmt::format("{}\n", kMonsterHeader));
}

void DataManager::OpenMonsterDatabase() {
    monsterData.clear();
    const std::string text = ReadUpkept(*UpkeptTable("test")).value_or("");
    for (const TableRow& row : TableRow::AllOf(text)) DebugHelper::Log("lineArray:{}", row.Line());
}

}  // namespace fc::prototype
