/*
 * Runs Lua source and carries values between it and C++ as `std::any`: `Push` turns one into a Lua
 * value and `Read` turns it back. Running source and reading, changing or calling script values
 * goes through `Protect`, where a Lua error becomes a `std::runtime_error`; in the other
 * direction, `Guarded` turns a C++ exception into a Lua error. Tables and functions stay in Lua
 * and are held by a `ScriptRef`, which also keeps the interpreter alive.
 */
#include "framework_package/hotfix/interpreter.h"

#include <lua.hpp>
#include <utility>

namespace fc::package {
namespace {

// Adding to this list has consequences. `CallNative` reads its arguments from the main state,
// which is the calling one only as long as scripts cannot make coroutines, and the debug library
// would get past the `__metatable` lock of the boxes.
constexpr luaL_Reg kSafeLibraries[] = {{LUA_GNAME, luaopen_base},
                                       {LUA_STRLIBNAME, luaopen_string},
                                       {LUA_TABLIBNAME, luaopen_table},
                                       {LUA_MATHLIBNAME, luaopen_math},
                                       {LUA_UTF8LIBNAME, luaopen_utf8}};
/// What those libraries have that reads files, loads code or writes past the log.
constexpr const char* kUnsafeGlobals[] = {"dofile", "load", "loadfile", "print", "warn"};

/// No library that makes userdata is open, so all of it is ours.
std::any& BoxAt(lua_State* lua, int index) { return *static_cast<std::any*>(lua_touserdata(lua, index)); }

/// It stays a sound, empty value, because another finalizer may still hold the box.
int EmptyBox(lua_State* lua) {
    BoxAt(lua, 1).reset();
    return 0;
}

// 5 arrives as an `int`, 3000000000 as an `int64_t`, so a caller that expects large numbers has to
// try both types.
std::any WholeNumber(int64_t value) { return std::in_range<int>(value) ? std::any(static_cast<int>(value)) : value; }

// Taking the length along keeps zero bytes within the text. An error value such as a table has no
// text and gives the fixed sentence.
std::string TextAt(lua_State* lua, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return text ? std::string(text, length) : "a script failed with a value that is no text";
}

void CheckTableOnTop(lua_State* lua) {
    if (!lua_istable(lua, -1)) throw std::invalid_argument("a table is expected");
}

/// Turns an exception into an error of the script. Lua's own errors are no std::exception, and pass.
template <class Work>
int Guarded(lua_State* lua, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        // The message goes in as an argument, so a percent sign in it is not read as a format.
        return luaL_error(lua, "%s", error.what());
    }
}

}  // namespace

struct ScriptRef::Slot {
    // Runs before `owner` is released, so the Lua state is still there to give the index back to.
    ~Slot() { luaL_unref(owner->lua, LUA_REGISTRYINDEX, index); }

    std::shared_ptr<Interpreter> owner;
    int index;
    // Two references to one table have different indexes but the same identity.
    const void* identity;
};

std::any ScriptRef::Get(const std::string& key) const {
    Interpreter& owner = Owner();
    return owner.Protect([&] {
        owner.Push(*this);
        // Respects metatables, so a key that the table lacks is looked up in the fallback given to
        // `InheritFrom`.
        lua_getfield(owner.lua, -1, key.c_str());
        return owner.Read(-1);
    });
}

void ScriptRef::Set(const std::any& key, const std::any& value) const {
    Interpreter& owner = Owner();
    owner.Protect([&] {
        owner.Push(*this);
        CheckTableOnTop(owner.lua);
        owner.Push(key);
        owner.Push(value);
        // Writes to the table itself, past any `__newindex`. An empty value is pushed as nil and
        // so removes the key.
        lua_rawset(owner.lua, -3);
        return std::any();
    });
}

ScriptMembers ScriptRef::Members() const {
    Interpreter& owner = Owner();
    ScriptMembers members;
    owner.Protect([&] {
        owner.Push(*this);
        CheckTableOnTop(owner.lua);
        // Lists the table's own members, not inherited ones. `lua_next` needs its key unchanged on
        // the stack; `Read` asks for text only when the value is a string, so a number used as key
        // is not converted in place.
        for (lua_pushnil(owner.lua); lua_next(owner.lua, -2); lua_pop(owner.lua, 1)) {
            members.emplace_back(owner.Read(-2), owner.Read(-1));
        }
        return std::any();
    });
    return members;
}

// Replaces the whole metatable, so a second call drops the earlier fallback.
void ScriptRef::InheritFrom(const ScriptRef& fallback) const {
    Interpreter& owner = Owner();
    owner.Protect([&] {
        owner.Push(*this);
        owner.Push(owner.NewTable({{"__index", fallback}}));
        lua_setmetatable(owner.lua, -2);
        return std::any();
    });
}

std::any ScriptRef::Call(const Arguments& arguments) const {
    Interpreter& owner = Owner();
    return owner.Protect([&] {
        owner.Push(*this);
        for (const std::any& argument : arguments) owner.Push(argument);
        // Asks for exactly one result: further ones are dropped, and none at all is read as an
        // empty value.
        lua_call(owner.lua, static_cast<int>(arguments.size()), 1);
        return owner.Read(-1);
    });
}

// Passes the object itself as the first argument, as Lua's colon call does. A missing method gives
// an empty value rather than an error.
std::any ScriptRef::CallMethod(const std::string& name, Arguments arguments) const {
    const std::any method = Get(name);
    const auto* function = std::any_cast<ScriptRef>(&method);
    arguments.insert(arguments.begin(), *this);
    return function ? function->Call(arguments) : std::any();
}

const void* ScriptRef::Identity() const { return slot->identity; }

Interpreter& ScriptRef::Owner() const { return *slot->owner; }

Interpreter::Interpreter() : lua(luaL_newstate()) {
    if (!lua) throw std::bad_alloc();
    *static_cast<Interpreter**>(lua_getextraspace(lua)) = this;
    for (const auto& [name, open] : kSafeLibraries) luaL_requiref(lua, name, open, true);
    for (const char* name : kUnsafeGlobals) {
        lua_pushnil(lua);
        lua_setglobal(lua, name);
    }
    // `luaL_requiref` leaves each library on the stack, and this removes them.
    lua_settop(lua, 0);
}

Interpreter::~Interpreter() {
    // The script's finalizers run now, and must not reach the program.
    Close();
    lua_close(lua);
}

void Interpreter::Run(std::string_view source, const std::string& name) {
    Protect([&] {
        // The "=" makes Lua show the name as it stands in its messages, and "t" refuses
        // precompiled chunks. When loading fails, the message is on top of the stack, just where
        // `lua_error` expects it.
        const bool isText = luaL_loadbufferx(lua, source.data(), source.size(), ("=" + name).c_str(), "t") == LUA_OK;
        if (!isText) lua_error(lua);
        lua_call(lua, 0, 0);
        return std::any();
    });
}

ScriptRef Interpreter::Globals() {
    lua_pushglobaltable(lua);
    const ScriptRef globals = Refer(-1);
    lua_pop(lua, 1);
    return globals;
}

ScriptRef Interpreter::NewTable(const ScriptMembers& members) {
    lua_newtable(lua);
    const ScriptRef table = Refer(-1);
    lua_pop(lua, 1);
    for (const auto& [key, value] : members) table.Set(key, value);
    return table;
}

// Boxes of one C++ type share a metatable, so the methods also reach those that the script already
// holds.
void Interpreter::SetMethods(std::type_index type, const ScriptRef& methods) {
    Protect([&] {
        PushBoxKind(type);
        Push(methods);
        lua_setfield(lua, -2, "__index");
        return std::any();
    });
}

// Runs the work inside `lua_pcall` and gives its result, or an empty value once the interpreter is
// closed. The result travels in a captured variable, not over the Lua stack, and the work need not
// pop what it pushed, since its stack frame ends with the call. Calls may be nested, as
// `InheritFrom` does through `NewTable`.
std::any Interpreter::Protect(const std::function<std::any()>& work) {
    if (!isOpen) return {};
    // The work may release the last outside reference to this interpreter.
    const auto keepAlive = shared_from_this();
    std::any result;
    Action job = [&] { result = work(); };
    if (!lua_checkstack(lua, 2)) throw std::runtime_error("the script's stack is full");
    // Neither push allocates memory, so no Lua error can arise before the protected call begins.
    lua_pushcfunction(lua, RunProtected);
    lua_pushlightuserdata(lua, &job);
    if (lua_pcall(lua, 1, 0, 0) == LUA_OK) return result;

    // Copied before the pop, after which Lua may free the text.
    const std::string message = TextAt(lua, -1);
    lua_pop(lua, 1);
    throw std::runtime_error(message);
}

void Interpreter::Push(const std::any& value) {
    constexpr int kRoomForABox = 4;
    // Makes room for each value, so callers can push any number of arguments. It raises a Lua
    // error when there is none, which is why `Push` belongs inside protected work.
    luaL_checkstack(lua, kRoomForABox, nullptr);
    // `std::any_cast` matches exact types only. Others, such as `unsigned` or `std::string_view`,
    // are not converted but end up in a box.
    if (!value.has_value()) {
        lua_pushnil(lua);
    } else if (const auto* truth = std::any_cast<bool>(&value)) {
        lua_pushboolean(lua, *truth);
    } else if (const auto* whole = std::any_cast<int>(&value)) {
        lua_pushinteger(lua, *whole);
    } else if (const auto* large = std::any_cast<int64_t>(&value)) {
        lua_pushinteger(lua, *large);
    } else if (const auto* real = std::any_cast<double>(&value)) {
        lua_pushnumber(lua, *real);
    } else if (const auto* single = std::any_cast<float>(&value)) {
        lua_pushnumber(lua, *single);
    } else if (const auto* text = std::any_cast<std::string>(&value)) {
        lua_pushlstring(lua, text->data(), text->size());
    } else if (const auto* literal = std::any_cast<const char*>(&value)) {
        lua_pushstring(lua, *literal);
    } else if (const auto* ref = std::any_cast<ScriptRef>(&value); ref && &ref->Owner() == this) {
        // The index means something only in its own interpreter's registry; a reference from
        // another one is boxed instead.
        lua_rawgeti(lua, LUA_REGISTRYINDEX, ref->slot->index);
    } else {
        PushBox(value);
        // The closure takes the box off the stack as its first upvalue, where `CallNative` finds
        // it.
        if (value.type() == typeid(NativeFunction)) lua_pushcclosure(lua, CallNative, 1);
    }
}

void Interpreter::PushBox(const std::any& value) {
    // The value is built before the metatable is attached, so the finalizer never meets raw
    // memory.
    new (lua_newuserdatauv(lua, sizeof(std::any), 0)) std::any(value);
    PushBoxKind(value.type());
    lua_setmetatable(lua, -2);
}

void Interpreter::PushBoxKind(std::type_index type) {
    // A known type's metatable is pushed as it is, so the fields are filled in once. They must be
    // there before `PushBox` attaches the table, because Lua finalizes only objects whose
    // metatable had `__gc` at that moment.
    if (!luaL_newmetatable(lua, type.name())) return;
    lua_pushcfunction(lua, EmptyBox);
    lua_setfield(lua, -2, "__gc");
    // Keeps the finalizer out of the script's hands.
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
}

std::any Interpreter::Read(int index) {
    switch (lua_type(lua, index)) {
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return static_cast<bool>(lua_toboolean(lua, index));
        case LUA_TNUMBER:
            // 3 is read as an `int`, 3.0 as a `double`.
            return lua_isinteger(lua, index) ? WholeNumber(lua_tointeger(lua, index)) : lua_tonumber(lua, index);
        case LUA_TSTRING: return TextAt(lua, index);
        case LUA_TUSERDATA: return BoxAt(lua, index);
        default: return Refer(index);
    }
}

ScriptRef Interpreter::Refer(int index) {
    const void* identity = lua_topointer(lua, index);
    // `luaL_ref` pops the value it stores, so a copy is pushed for it and the stack ends up as it
    // was.
    lua_pushvalue(lua, index);
    return ScriptRef(std::make_shared<ScriptRef::Slot>(shared_from_this(), luaL_ref(lua, LUA_REGISTRYINDEX), identity));
}

// The constructor has put the pointer there.
Interpreter& Interpreter::Of(lua_State* lua) { return **static_cast<Interpreter**>(lua_getextraspace(lua)); }

int Interpreter::RunProtected(lua_State* lua) {
    const Action& job = *static_cast<Action*>(lua_touserdata(lua, 1));
    return Guarded(lua, [&] {
        job();
        return 0;
    });
}

int Interpreter::CallNative(lua_State* lua) {
    Interpreter& self = Of(lua);
    // Finalizers still run while the state closes; a native function that they call then does
    // nothing.
    if (!self.isOpen) return 0;
    return Guarded(lua, [&] {
        Arguments arguments;
        for (int i = 1; i <= lua_gettop(lua); ++i) arguments.push_back(self.Read(i));
        // A copy: a function that a finalizer has brought back may have its box emptied while it runs.
        const auto function = std::any_cast<NativeFunction>(BoxAt(lua, lua_upvalueindex(1)));
        self.Push(function(arguments));
        return 1;
    });
}

}  // namespace fc::package
