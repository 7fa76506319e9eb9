/// Two tables that show how a row is declared and which kinds of member it may have. The game loads neither.
#pragma once

#include "tables/library/config_base.h"

namespace fc {

// Declares two row types that between them use the kinds of member that `WriteValue` and
// `ReadValue` handle: plain values, enums, nested records and lists of each. A row inherits `ID`
// and `NickName`, and its field list decides what is stored and under which number.
struct Demo : IModel {
    std::vector<std::string> strList;
    std::vector<int> list;
    std::vector<int> supports;
    std::string description;
    int support = 0;

    // `ID` and `NickName` take numbers 1 and 2, so `strList` is 3 and `support` is 7.
    FC_ROW_FIELDS(strList, list, supports, description, support)
};

struct Supports : IModel {
    // Stored as its number, `Third` as 2, so reordering the choices would change what existing
    // files mean.
    enum class Choice { First, Second, Third };

    struct Vector3 {
        float x = 0, y = 0, z = 0;
        FC_FIELDS(x, y, z)
    };
    struct Vector4 {
        float x = 0, y = 0, z = 0, w = 0;
        FC_FIELDS(x, y, z, w)
    };
    struct Colour {
        float r = 0, g = 0, b = 0, a = 0;
        FC_FIELDS(r, g, b, a)
    };
    struct Bounds {
        Vector3 centre, extent;
        FC_FIELDS(centre, extent)
    };
    struct Curve {
        /// Time and value of each key.
        std::vector<FloatPair> keys;
        FC_FIELDS(keys)
    };

    int integer = 0;
    float real = 0;
    bool flag = false;
    std::string text;
    Choice choice = Choice::First;
    FloatPair vector2;
    Vector3 vector3;
    Vector4 vector4;
    Colour colour;
    Bounds bounds;
    Curve curve;
    std::vector<int> integers;
    std::vector<float> reals;
    std::vector<bool> flags;
    std::vector<std::string> texts;
    std::vector<Choice> choices;
    std::vector<FloatPair> vector2s;
    std::vector<Vector3> vector3s;
    std::vector<Vector4> vector4s;
    std::vector<Colour> colours;
    std::vector<Bounds> boundsList;
    std::vector<Curve> curves;

    // Numbers run from `integer` as 3 to `curves` as 24. A member put in between would shift the
    // later ones in Protocol Buffers files, while JSON finds them by name.
    FC_ROW_FIELDS(integer, real, flag, text, choice, vector2, vector3, vector4, colour, bounds, curve, integers, reals,
                  flags, texts, choices, vector2s, vector3s, vector4s, colours, boundsList, curves)
};

using DemoConfig = ConfigBase<Demo>;
using SupportsConfig = ConfigBase<Supports>;

}  // namespace fc
