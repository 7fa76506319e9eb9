/// Makes a script function of a C++ lambda, whose parameter types say what the arguments must be:
///
///     {"SetActive", Bind([](Object& object, bool active) { object.SetActive(active); })}
#pragma once

#include "engine/scene/object.h"
#include "framework_package/hotfix/interpreter.h"

namespace fc::package {

// The members under which a script's instance keeps its native half, and a class its descriptor or,
// for a native one, its name.
inline const std::string kNativeMember = "__native";
inline const std::string kTypeMember = "__type";

/// Throws unless the value is a T.
template <class T>
T Expect(const std::any& value, std::string_view what) {
    if (const T* found = std::any_cast<T>(&value)) return *found;
    throw std::invalid_argument(std::string(what) + " is expected");
}

/// A class of the script, or one of the program's by its dotted name.
Type ExpectType(const std::any& value);

template <class T>
decltype(auto) FromScript(const std::any& value) {
    if constexpr (std::same_as<T, std::any>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return value.has_value() && (value.type() != typeid(bool) || std::any_cast<bool>(value));
    } else if constexpr (std::same_as<T, int>) {
        return Expect<int>(value, "a whole number");
    } else if constexpr (std::same_as<T, std::string>) {
        return Expect<std::string>(value, "a text");
    } else if constexpr (std::same_as<T, ScriptRef>) {
        return Expect<ScriptRef>(value, "a table or a function");
    } else if constexpr (std::same_as<T, Type>) {
        return ExpectType(value);
    } else if constexpr (std::same_as<T, Object>) {
        return *Expect<Handle<Object>>(value, "a scene object");
    } else if constexpr (std::same_as<T, Action>) {
        if (!value.has_value()) return Action();
        return Action([function = FromScript<ScriptRef>(value)] { function.Call(); });
    } else {
        const std::any native = FromScript<ScriptRef>(value).Get(kNativeMember);
        return dynamic_cast<T&>(*Expect<Handle<Reflected>>(native, "an instance"));
    }
}

/// An argument that the script leaves out is nil.
template <class Result, class... Parameters>
NativeFunction BindFunction(std::function<Result(Parameters...)> function) {
    return [function](Arguments arguments) {
        arguments.resize(sizeof...(Parameters));
        return [&]<size_t... Index>(std::index_sequence<Index...>)->std::any {
            const auto call = [&] {
                return function(FromScript<std::remove_cvref_t<Parameters>>(arguments[Index])...);
            };
            if constexpr (std::is_void_v<Result>) {
                call();
                return {};
            } else {
                return call();
            }
        }
        (std::index_sequence_for<Parameters...>());
    };
}

template <class Lambda>
NativeFunction Bind(Lambda lambda) {
    return BindFunction(std::function(std::move(lambda)));
}

}  // namespace fc::package
