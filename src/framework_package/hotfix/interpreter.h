/// A Lua state that can reach nothing but what it is given: no files, no processes, no native libraries, no loading of
/// code. Values cross as std::any:
///
///     nil: empty    boolean: bool    string: std::string    table, function: ScriptRef
///     number: int, int64_t when it is too large for that, or double
///
/// A NativeFunction becomes a function. Any other native value travels in a box that only its methods can open.
#pragma once

#include <typeindex>

#include "engine/base/type_table.h"

struct lua_State;

namespace fc::package {

class Interpreter;

using NativeFunction = std::function<std::any(const Arguments&)>;
using ScriptMembers = std::vector<std::pair<std::any, std::any>>;

/// A table or a function of a script. An error in the script throws; once its interpreter is closed nothing runs, and
/// every result is empty.
class ScriptRef {
public:
    std::any Get(const std::string& key) const;
    /// The table's metatable has no say in it.
    void Set(const std::any& key, const std::any& value) const;
    /// A table's own keys and values, in no order.
    ScriptMembers Members() const;
    /// What the table lacks is then looked up in `fallback`.
    void InheritFrom(const ScriptRef& fallback) const;

    /// Gives the first result.
    std::any Call(const Arguments& arguments = {}) const;
    /// Calls the table's function of that name, if it has one, with the table first.
    std::any CallMethod(const std::string& name, Arguments arguments = {}) const;

    /// The same for every reference to one table or function.
    const void* Identity() const;
    Interpreter& Owner() const;

private:
    friend class Interpreter;
    struct Slot;

    explicit ScriptRef(std::shared_ptr<const Slot> slot) : slot(std::move(slot)) {}

    std::shared_ptr<const Slot> slot;
};

/// Make it with std::make_shared: it lasts as long as any reference into it.
class Interpreter : public std::enable_shared_from_this<Interpreter> {
public:
    Interpreter();
    Interpreter(const Interpreter&) = delete;
    ~Interpreter();

    /// Runs source text. Throws for compiled code and for an error in the text.
    void Run(std::string_view source, const std::string& name);
    void Close() { isOpen = false; }
    bool IsOpen() const { return isOpen; }

    ScriptRef Globals();
    ScriptRef NewTable(const ScriptMembers& members = {});
    /// Gives the boxes of that native type these methods.
    void SetMethods(std::type_index type, const ScriptRef& methods);

private:
    friend class ScriptRef;

    /// Runs `work` on a stack of its own, so that an error of the script comes out as an exception.
    std::any Protect(const std::function<std::any()>& work);
    void Push(const std::any& value);
    void PushBox(const std::any& value);
    void PushBoxKind(std::type_index type);
    std::any Read(int index);
    ScriptRef Refer(int index);

    static Interpreter& Of(lua_State* lua);
    static int RunProtected(lua_State* lua);
    static int CallNative(lua_State* lua);

    lua_State* lua;
    bool isOpen = true;
};

}  // namespace fc::package
