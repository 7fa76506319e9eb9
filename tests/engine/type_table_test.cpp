/*
 * Checks a table that describes classes at run time: it finds them by name or native type, makes
 * instances and calls static methods by name. ListAll describes three small classes in two units.
 * The tests call it first, which also puts Candle back after one of them has moved it to the other
 * unit, since describing a class again replaces its entry.
 */
#include "engine/base/type_table.h"

#include <gmock/gmock.h>

namespace fc {
namespace {

using testing::HasSubstr;

struct Shelf : Tracked {};

struct Lamp : Reflected {
    Lamp() = default;
    explicit Lamp(Shelf& shelf) : shelf(&shelf) {}

    Shelf* shelf = nullptr;
};

// Has no constructor of its own that takes a Shelf, and those of Lamp are not inherited, so making
// one with a Shelf must fail.
struct Candle : Lamp {
    // Light adds to it and it lasts as long as the program, so the test that expects 3 needs to be
    // the one caller.
    static inline int lit = 0;
    static void Light(int count) { lit += count; }
};

struct Tag {
    std::string text;
};

struct Plain : Reflected {
    explicit Plain(int) {}
};

void ListAll() {
    TypeTable::Add<Lamp, void, Shelf>("Workshop", "Workshop.Lamp");
    TypeTable::Add<Candle, Lamp>("Workshop", "Workshop.Wax.Candle", {Tag{"first"}, Tag{"second"}})
        .staticMethods["Light"] = [](const Arguments& arguments) {
        // The cast wants exactly an int; another number type throws.
        Candle::Light(std::any_cast<int>(arguments.at(0)));
    };
    TypeTable::Add<Plain>("Cellar", "Cellar.Plain");
}

TEST(TypeTable, FindsClassesByNameAndByNativeTypeInTheirUnits) {
    ListAll();
    const Type candle = TypeTable::Find("Workshop.Wax.Candle");
    ASSERT_TRUE(candle);
    EXPECT_EQ(TypeTable::Find(typeid(Candle)), candle);
    EXPECT_EQ(TypeTable::Of<Candle>(), candle);
    EXPECT_EQ(candle->Name(), "Candle");
    EXPECT_EQ(candle->baseName, "Workshop.Lamp");
    EXPECT_EQ(TypeTable::Of<Lamp>()->baseName, "");
    // Two tags are attached and the first is given; a kind not attached gives an empty result.
    EXPECT_EQ(candle->Attribute<Tag>()->text, "first");
    EXPECT_FALSE(candle->Attribute<std::string>());
    EXPECT_FALSE(TypeTable::Find("Workshop.Candle"));
    EXPECT_THROW(TypeTable::Of<Shelf>(), std::runtime_error);

    ASSERT_EQ(TypeTable::Assemblies().size(), 2u);
    EXPECT_EQ(TypeTable::Assemblies()[0].fullName, "Workshop");
    EXPECT_EQ(TypeTable::Assemblies()[0].types.size(), 2u);
    EXPECT_EQ(FindType(TypeTable::Assemblies()[1].types, "Cellar.Plain"), TypeTable::Of<Plain>());

    TypeTable::Add<Candle, Lamp>("Cellar", "Cellar.Candle");
    EXPECT_FALSE(TypeTable::Find("Workshop.Wax.Candle")) << "describing a class again replaces it";
    EXPECT_EQ(TypeTable::Assemblies()[0].types.size(), 1u);
    EXPECT_EQ(TypeTable::Of<Candle>()->fullName, "Cellar.Candle");
}

TEST(TypeTable, MakesInstancesThatKnowTheirClass) {
    ListAll();
    Shelf shelf;
    const std::unique_ptr<Lamp> onShelf = TypeTable::Of<Lamp>()->CreateInstance<Lamp>(&shelf);
    EXPECT_EQ(onShelf->shelf, &shelf);
    EXPECT_EQ(onShelf->GetType(), TypeTable::Of<Lamp>());

    const std::unique_ptr<Lamp> candle = TypeTable::Of<Candle>()->CreateInstance<Lamp>();
    EXPECT_EQ(candle->GetType(), TypeTable::Of<Candle>());
    EXPECT_FALSE(Candle().GetType()) << "it was not made through its descriptor";

    EXPECT_THAT([&] { TypeTable::Of<Candle>()->CreateInstance(&shelf); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("has no constructor with an argument")));
    EXPECT_THAT([] { TypeTable::Of<Plain>()->CreateInstance(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("has no constructor without an argument")));
    // A Lamp asked for as a Candle throws, since the object made is the base and not the derived
    // class.
    EXPECT_THAT([] { TypeTable::Of<Lamp>()->CreateInstance<Candle>(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Workshop.Lamp is no")));
}

TEST(TypeTable, CallsStaticMethodsByName) {
    ListAll();
    TypeTable::Of<Candle>()->InvokeStatic("Light", {3});
    EXPECT_EQ(Candle::lit, 3);
    EXPECT_THAT([] { TypeTable::Of<Candle>()->InvokeStatic("Snuff", {}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("has no static method Snuff")));
}

}  // namespace
}  // namespace fc
