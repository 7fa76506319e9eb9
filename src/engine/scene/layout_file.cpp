/*
 * Reads layout files and expands their styles, includes, repeats, conditions and $names into plain
 * elements. Open parses a file once and caches its tree along with the styles and constants it
 * declares. Expander walks such a tree with a Scope that says what names mean, and for a style or
 * an include goes on into the definition with a new Scope. It writes into new elements, so the
 * cached trees stay as parsed and serve later layouts. ForgetLayoutFiles must not run during an
 * expansion, which holds references into the cache.
 */
#include "engine/scene/layout_file.h"

#include <fmt/core.h>

#include <map>
#include <pugixml.hpp>
#include <utility>

#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/resources.h"

namespace fc {
namespace {

using Element = LayoutElement;
using Attributes = std::vector<Element::Attribute>;
using Elements = std::vector<Element>;

constexpr std::string_view kStylesFolder = "scenes/styles";
// These stop a style or an include that uses itself, a runaway repeat, and a slot or a parameter that keeps doubling.
constexpr int kDeepestNesting = 100;
constexpr int kMostElements = 200'000;
constexpr size_t kLongestValue = 10'000;

/// Finds the lines of offsets that are asked for in rising order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text(text) {}

    int LineAt(ptrdiff_t offset) {
        // Goes on where the last call stopped, so a whole file takes one pass. An earlier offset,
        // or the -1 that pugixml gives for an unknown one, yields the line reached so far.
        for (; passed < std::min(offset, std::ssize(text)); ++passed) line += text[passed] == '\n';
        return line;
    }

private:
    std::string_view text;
    ptrdiff_t passed = 0;
    int line = 1;
};

Element Convert(pugi::xml_node node, std::string_view file, LineCounter& lines, int depth) {
    // The walk goes through the document from front to back, as LineCounter needs. Only the first
    // piece of text directly inside the node is kept.
    Element element{node.name(), {file, lines.LineAt(node.offset_debug())}, {}, std::string(Trim(node.child_value()))};
    if (depth > kDeepestNesting) throw LayoutError(element.place, "elements are nested too deeply");
    for (const auto& attribute : node.attributes()) {
        if (element.Find(attribute.name()))
            throw LayoutError(element.place, fmt::format("{} is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value(), element.place});
    }
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines, depth + 1));
    }
    return element;
}

/// The styles and constants that one file, or all the shared style files, declare.
struct Declarations {
    std::map<std::string, const Element*, std::less<>> styles;
    std::map<std::string, std::string, std::less<>> constants;

    void Collect(const Element& root) {
        for (const Element& element : root.children) {
            // emplace reports false if the name is taken. Shared() collects all style files into
            // one Declarations, so a name may not occur in two of them, whereas a layout may
            // declare a shared name again for itself.
            const bool isNew = element.tag == "Define" ? styles.emplace(element.Require("tag"), &element).second
                               : element.tag == "Constant"
                                   ? constants.emplace(element.Require("name"), element.Require("value")).second
                                   : true;
            if (!isNew) throw LayoutError(element.place, "this name is declared twice");
        }
    }
};

struct File {
    std::string path;
    Element root;
    Declarations declarations;
};

// Entries of a std::map keep their address when others are added. That matters because
// declarations point into the trees, and an expansion holds on to one file while its includes open
// more.
std::map<std::string, File, std::less<>> files;
std::optional<Declarations> sharedDeclarations;

void Parse(File& file, const std::string& text) {
    pugi::xml_document document;
    LineCounter lines(text);
    if (const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        !result) {
        throw LayoutError({file.path, lines.LineAt(result.offset)}, result.description());
    }
    file.root = Convert(document.document_element(), file.path, lines, 0);
    if (file.root.tag != "Layout") throw LayoutError(file.root.place, "the outermost element must be <Layout>");
    // The styles are pointers into the root's children, so the root must be complete by now and
    // stay unchanged.
    file.declarations.Collect(file.root);
}

const File& Open(const std::string& path, LayoutPlace wantedAt) {
    if (const auto known = files.find(path); known != files.end()) return known->second;
    const auto text = Resources::TryText(path);
    if (!text) throw LayoutError(wantedAt, fmt::format("there is no file {}", path));
    File& file = files[path] = {path};
    try {
        Parse(file, *text);
    } catch (const LayoutError&) {
        // Takes the half-read entry out again; otherwise the next call would find it and return it
        // as a good file.
        files.erase(path);
        throw;
    }
    return file;
}

const Declarations& Shared() {
    if (!sharedDeclarations) {
        // Filled on the side and stored only when complete, so after an error in a style file the
        // next call starts afresh.
        Declarations declarations;
        if (const ShippedFiles* shipped = Engine::CurrentDevices().files) {
            for (const std::string& path : shipped->List(kStylesFolder)) declarations.Collect(Open(path, {path}).root);
        }
        sharedDeclarations = std::move(declarations);
    }
    return *sharedDeclarations;
}

/// What names mean at one place of one file.
struct Scope {
    const File* file;
    std::map<std::string, std::string, std::less<>> parameters;
    /// What the user of the style wrote inside its element.
    const Elements* slot = nullptr;

    const Element* Style(std::string_view tag) const {
        // The file's own styles come first and so hide shared ones with the same tag.
        for (const Declarations* declarations : {&file->declarations, &Shared()}) {
            if (const auto style = declarations->styles.find(tag); style != declarations->styles.end())
                return style->second;
        }
        return nullptr;
    }

    const std::string& Value(std::string_view name, LayoutPlace place) const {
        // Parameters hide the file's constants, and these hide the shared ones.
        for (const auto* values : {&parameters, &file->declarations.constants, &Shared().constants}) {
            if (const auto value = values->find(name); value != values->end()) return value->second;
        }
        throw LayoutError(place, fmt::format("${} is neither a parameter nor a constant", name));
    }

    std::string Substitute(std::string_view text, LayoutPlace place) const {
        std::string result;
        // With i at 3, "row$i" becomes "row3" and "${i}px" becomes "3px"; the braces keep the name
        // from running on into "ipx". A dollar sign with no name after it stays. Inserted values
        // are not searched again.
        for (size_t mark; (mark = text.find('$')) != std::string_view::npos;) {
            result += text.substr(0, mark);
            text.remove_prefix(mark + 1);
            const bool isBraced = text.starts_with('{');
            text.remove_prefix(isBraced);
            // Names are ASCII letters and digits. Bytes from 0x80 up are parts of UTF-8 characters
            // and end the name, whatever the locale makes of them.
            const auto end =
                std::ranges::find_if_not(text, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
            const std::string_view name(text.begin(), end);
            result += name.empty() ? "$" : Value(name, place);
            if (result.size() > kLongestValue) throw LayoutError(place, "the value has no end");
            text.remove_prefix(name.size());
            text.remove_prefix(isBraced && text.starts_with('}'));
        }
        return result.append(text);
    }
};

bool IsDeclaration(const Element& element) { return element.tag == "Define" || element.tag == "Constant"; }

// Looks at the body as it is written, so a slot inside the definition of another style that the
// body uses does not count.
bool HasSlot(const Element& element) { return element.tag == "Slot" || std::ranges::any_of(element.children, HasSlot); }

/// The one element of a style or an included file.
const Element& BodyOf(const Element& definition) {
    if (std::ranges::count_if(definition.children, std::not_fn(IsDeclaration)) != 1) {
        throw LayoutError(definition.place, "a style or an included file must hold exactly one element");
    }
    return *std::ranges::find_if_not(definition.children, IsDeclaration);
}

// Serves for one layout: the count runs on through the whole expansion, and an error leaves the
// depth raised.
class Expander {
public:
    Elements ExpandFile(const File& file) {
        Elements elements;
        ExpandChildren(file.root, DefaultScope(file.root), elements);
        return elements;
    }

private:
    /// A definition's own attributes are its parameters, with their defaults.
    static Scope DefaultScope(const Element& definition) {
        // Names in a definition mean what they mean in the file that holds it, not in the file
        // that uses it.
        Scope scope{&files.find(definition.place.file)->second};
        for (const auto& [name, value, place] : definition.attributes) {
            // A default may use the parameters before it: with w="10" and h="$w", h is "10". It is
            // worked out before Apply puts in the user's values, so h stays "10" when the user
            // sets only w to "20".
            if (name != "tag") scope.parameters[name] = scope.Substitute(value, place);
        }
        return scope;
    }

    void ExpandChildren(const Element& parent, const Scope& scope, Elements& out) {
        for (const Element& child : parent.children) {
            if (!IsDeclaration(child)) Expand(child, scope, {}, out);
        }
    }

    /// `additions` holds the attributes and children that the user of a style adds to the style's element.
    void Expand(const Element& source, const Scope& scope, Element additions, Elements& out) {
        ++depth;
        Count(source.place);

        Element element{source.tag, source.place, {}, scope.Substitute(source.text, source.place)};
        for (const auto& [name, value, place] : source.attributes) {
            // The user's value replaces the style's own, and no attribute ends up in the element
            // twice.
            if (!additions.Find(name)) element.attributes.push_back({name, scope.Substitute(value, place), place});
        }
        std::ranges::move(additions.attributes, std::back_inserter(element.attributes));

        if (source.tag == "Slot") {
            // At the top of a layout there is no user, so a slot there leaves nothing.
            if (scope.slot) FillSlot(*scope.slot, out);
        } else if (source.tag == "If") {
            // Everything but empty text and "false" holds, even "0".
            if (const std::string& test = element.Require("test"); !test.empty() && test != "false")
                ExpandChildren(source, scope, out);
        } else if (source.tag == "Repeat") {
            // Gets the source as well, because its children have to be expanded anew in each round
            // with other parameters.
            ExpandRepeat(source, element, scope, out);
        } else {
            // Children are expanded here, in the scope where they were written, before a style
            // receives them. Those that the user added come after the style's own.
            ExpandChildren(source, scope, element.children);
            std::ranges::move(additions.children, std::back_inserter(element.children));
            Place(std::move(element), scope, out);
        }
        --depth;
    }

    void Count(LayoutPlace place) {
        if (depth > kDeepestNesting || ++count > kMostElements) throw LayoutError(place, "the layout has no end");
    }

    void CountAll(const Elements& elements) {
        ++depth;
        for (const Element& element : elements) {
            Count(element.place);
            CountAll(element.children);
        }
        --depth;
    }

    void FillSlot(const Elements& content, Elements& out) {
        // The content was counted when it was expanded, but each further copy must count too: a
        // style with two slots, nested 18 deep, would turn one element into 262,144.
        CountAll(content);
        std::ranges::copy(content, std::back_inserter(out));
    }

    // The scope is a copy, so "i" and "value" end with the repeat, and an inner repeat hides those
    // of an outer one.
    void ExpandRepeat(const Element& source, const Element& repeat, Scope scope, Elements& out) {
        const auto number = [&](std::string_view name) {
            const auto value = ParseInt(repeat.Require(name));
            if (!value || *value < 0 || *value > kMostElements)
                throw LayoutError(repeat.place, fmt::format("bad {}", name));
            return *value;
        };
        const auto* list = repeat.Find("values");
        // Without "values", the empty entries only set the number of rounds: a count of 3 from 0
        // gives i as 0, 1 and 2. If "values" is there, "count" is not looked at.
        const auto values = list ? Split(list->value, ',') : std::vector<std::string_view>(number("count"));
        int index = repeat.Find("from") ? number("from") : 1;
        for (const std::string_view value : values) {
            // Rounds count even if they yield nothing, or empty repeats inside each other could
            // run on without reaching the limit.
            Count(source.place);
            scope.parameters["i"] = std::to_string(index++);
            if (list) scope.parameters["value"] = Trim(value);
            ExpandChildren(source, scope, out);
        }
    }

    void Place(Element element, const Scope& scope, Elements& out) {
        if (element.tag == "Include") {
            const File& file = Open(LayoutPath(element.Require("file")), element.place);
            // Removed so that it does not end up as an attribute of the included element; the
            // others are treated like those on a style.
            std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "file"; });
            Apply(file.root, std::move(element), out);
        } else if (const Element* style = scope.Style(element.tag)) {
            Apply(*style, std::move(element), out);
        } else {
            out.push_back(std::move(element));
        }
    }

    void Apply(const Element& definition, Element use, Elements& out) {
        Scope scope = DefaultScope(definition);
        // An attribute that the definition declares sets that parameter and is used up. The rest
        // stay on the use and pass to the body's element: if only "title" is declared, title="Hi"
        // fills $title, while name="a" names the element.
        std::erase_if(use.attributes, [&](const auto& attribute) {
            const auto parameter = scope.parameters.find(attribute.name);
            if (parameter == scope.parameters.end()) return false;
            parameter->second = attribute.value;
            return true;
        });
        const Element& body = BodyOf(definition);
        // With a slot, the children go there and are taken off the use, so they do not appear
        // twice. Without one they stay and are added to the body's element.
        const Elements slot = HasSlot(body) ? std::exchange(use.children, {}) : Elements();
        // Points to a local, which is enough because Expand is done with the scope when it
        // returns.
        scope.slot = &slot;
        Expand(body, scope, std::move(use), out);
    }

    int depth = 0;
    int count = 0;
};

}  // namespace

LayoutError::LayoutError(LayoutPlace place, std::string_view message)
    : runtime_error(fmt::format("{}:{}: {}", place.file, place.line, message)) {}

const LayoutElement::Attribute* LayoutElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const std::string& LayoutElement::Require(std::string_view name) const {
    // Only a missing attribute is an error; an empty value passes.
    if (const Attribute* attribute = Find(name)) return attribute->value;
    throw LayoutError(place, fmt::format("<{}> needs the attribute {}", tag, name));
}

std::string LayoutPath(std::string_view name) { return fmt::format("scenes/{}.xml", name); }

std::vector<LayoutElement> ReadLayout(std::string_view name) {
    const std::string path = LayoutPath(name);
    return Expander().ExpandFile(Open(path, {path}));
}

void ForgetLayoutFiles() {
    // Both must go together, since the shared declarations point into the trees of the files.
    sharedDeclarations.reset();
    files.clear();
}

}  // namespace fc
