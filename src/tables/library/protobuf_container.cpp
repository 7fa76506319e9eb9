/*
 * Stores a table as a Protocol Buffers message and reads it back by field number. The writer keeps
 * a stack of open messages and folds each finished one into its parent; the reader gathers all
 * occurrences of a field and leaves it to the member's type whether they are a list or a single
 * value. Both directions use the file's bytes directly, without the text layer's enciphering.
 */
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>
#include <span>

#include "platform/storage/files.h"
#include "tables/library/config_container.h"
#include "tables/library/path_mapping.h"

namespace fc {
namespace {

using protozero::pbf_reader;
using protozero::pbf_wire_type;
using protozero::pbf_writer;

/// A record is a message and a list is a repeated field, not packed.
class MessageWriter : public FieldWriter {
public:
    // Needs a record to have been begun; the outermost message is never popped, so it is still
    // here after its `EndRecord`.
    const std::string& Bytes() const { return open.front().bytes; }

    void Write(int value) override { Output().add_int32(Number(), value); }
    void Write(float value) override { Output().add_float(Number(), value); }
    void Write(bool value) override { Output().add_bool(Number(), value); }
    void Write(const std::string& value) override { Output().add_string(Number(), value); }

    void BeginRecord() override { open.emplace_back(); }
    void BeginField(FieldId field) override { open.back().fieldNumber = field.number; }

    // A nested message is stored with its length in front, so it joins its parent only once
    // complete. It must be popped first, since `Output()` and `Number()` then mean the parent. Two
    // rows in `ConfigList` thus add field 1 to the table twice, and an empty list adds nothing.
    void EndRecord() override {
        if (open.size() == 1) return;
        const std::string finished = std::move(open.back().bytes);
        open.pop_back();
        Output().add_message(Number(), finished);
    }

    void BeginList() override {}
    void EndList() override {}

private:
    struct Message {
        std::string bytes;
        unsigned fieldNumber = 0;
    };

    pbf_writer Output() { return pbf_writer(open.back().bytes); }
    unsigned Number() const { return open.back().fieldNumber; }

    /// The outermost first.
    std::vector<Message> open;
};

/// Every occurrence of one field, each a reader that stands before its value. A single value is the last of them.
class OccurrenceReader : public FieldReader {
public:
    explicit OccurrenceReader(std::span<const pbf_reader> occurrences) : occurrences(occurrences) {}

    void Read(int& value) override {
        if (auto field = Last(pbf_wire_type::varint)) value = field->get_int32();
    }

    void Read(float& value) override {
        if (auto field = Last(pbf_wire_type::fixed32)) value = field->get_float();
    }

    void Read(bool& value) override {
        if (auto field = Last(pbf_wire_type::varint)) value = field->get_uint64() != 0;
    }

    void Read(std::string& value) override {
        if (auto field = Last(pbf_wire_type::length_delimited)) value = field->get_string();
    }

    /// A field that is absent is still handed on, since that is how an empty list is stored.
    void ReadField(FieldId field, const Step& read) override {
        std::optional<pbf_reader> record = Last(pbf_wire_type::length_delimited);
        if (!record) return;
        std::vector<pbf_reader> found;
        // Each copy stands before its value while `skip` takes the loop's own reader past it. The
        // scan starts anew for each field, so the order of fields in the file does not matter.
        for (pbf_reader message = record->get_message(); message.next(field.number); message.skip()) {
            found.push_back(message);
        }
        OccurrenceReader reader(found);
        read(reader);
    }

    void ReadElements(const Step& read) override {
        for (const pbf_reader& element : occurrences) {
            OccurrenceReader reader({&element, 1});
            read(reader);
        }
    }

private:
    // Gives a copy, so reading a value does not move the stored occurrence. None leaves the member
    // as it was; occurrences 4 and 7 read as a single value give 7.
    std::optional<pbf_reader> Last(pbf_wire_type expected) const {
        if (occurrences.empty()) return std::nullopt;
        if (occurrences.back().wire_type() != expected) throw TableFormatError("a field is of the wrong type");
        return occurrences.back();
    }

    std::span<const pbf_reader> occurrences;
};

}  // namespace

bool ProtobufContainer::LoadConfig(const std::string& path, const ReadTable& read) {
    const std::optional<std::string> bytes = ReadStored(PathMapping::GetInstance().DecodePath(path));
    if (!bytes) return false;

    // As the one field of an envelope, the table is read like any record inside it.
    std::string envelope;
    // A file of zero bytes is a valid message without fields here, so it loads as a table with an
    // empty list, unlike in JSON, where it throws. `envelope` must outlive the readers, which only
    // point into it.
    pbf_writer(envelope).add_message(1, *bytes);
    try {
        pbf_reader table(envelope);
        // Moves onto the envelope's field, since `OccurrenceReader` expects readers that already
        // stand before a value.
        table.next();
        OccurrenceReader reader({&table, 1});
        read(reader);
    } catch (const protozero::exception& error) {
        throw TableFormatError(error.what());
    }
    return true;
}

bool ProtobufContainer::SaveToDisk(const std::string& path, const WriteTable& write) {
    MessageWriter writer;
    write(writer);
    return platform::Files::Replace(PathMapping::GetInstance().DecodePath(path), writer.Bytes());
}

}  // namespace fc
