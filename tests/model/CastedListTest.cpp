/*
 * Checks the list view that presents a vector of base pointers as a list of another class in the
 * hierarchy. The view keeps no elements of its own: changes made through it appear in the vector
 * behind it, and an element's type is checked when it is used.
 */
#include "model/ListExtensions.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

namespace {

// The virtual destructor makes the type polymorphic, which a dynamic cast down to Derived
// requires.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {
    int value = 0;
    explicit Derived(int v) : value(v) {}
};
// Shares the base but is no Derived, so it can sit in the base list and still fail the cast.
struct Other : Base {};

TEST(CastedList, ReadsAndWritesThroughTheBaseList)
{
    Derived a(1), b(2), c(3);
    std::vector<Base*> base = {&a, &b};
    auto list = ListExtensions::CastList<Derived>(base);

    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(1)->value, 2);
    list.Add(&c);
    list.Insert(0, &c);
    EXPECT_EQ(base, (std::vector<Base*>{&c, &a, &b, &c}));
    EXPECT_EQ(list.IndexOf(&b), 2);
    EXPECT_TRUE(list.Remove(&c));  // the first one
    EXPECT_EQ(base, (std::vector<Base*>{&a, &b, &c}));
    // Replacing index 0 turns {a, b, c} into {b, b, c}, and removing index 1 then leaves {b, c}.
    list.Set(0, &b);
    list.RemoveAt(1);
    EXPECT_EQ(base, (std::vector<Base*>{&b, &c}));
    EXPECT_FALSE(list.Contains(&a));
    EXPECT_FALSE(list.Remove(&a));

    // The second argument is where in the target to begin, so slot 0 keeps its null.
    std::vector<Base*> copy(3, nullptr);
    list.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<Base*>{nullptr, &b, &c}));

    int sum = 0;
    // A walk starts before the first element, so MoveNext comes before Current. The sum is 2 + 3,
    // and past the end Current throws until Reset.
    auto walk = list.GetEnumerator();
    while (walk.MoveNext()) sum += walk.Current()->value;
    EXPECT_EQ(sum, 5);
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_THROW(walk.Current(), std::out_of_range);
    walk.Reset();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), &b);

    list.Clear();
    EXPECT_TRUE(base.empty());
}

TEST(CastedList, WrongTypesAndIndexesAreErrors)
{
    Derived a(1);
    Other other;
    std::vector<Base*> base = {&a, &other};
    // Making the view over a mixed list succeeds; only reading the wrong element throws.
    auto list = ListExtensions::CastList<Derived>(base);
    EXPECT_THROW(list.Get(1), std::bad_cast);
    EXPECT_THROW(list.Get(2), std::out_of_range);
    EXPECT_THROW(list.Get(-1), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(5), std::out_of_range);
    EXPECT_THROW(list.Insert(3, &a), std::out_of_range);
    // One slot cannot take two elements, and the lack of room is reported as out_of_range although
    // the list also holds a wrong type.
    std::vector<Base*> small(1);
    EXPECT_THROW(list.CopyTo(small, 0), std::out_of_range);

    // Presented the other way round, writing a Base that is no Derived is refused.
    std::vector<Derived*> derived = {&a};
    // Reading a Derived as a Base cannot fail here, but a write has to be checked, and a refused
    // one leaves the vector at its old size.
    auto widened = ListExtensions::CastList<Base>(derived);
    EXPECT_EQ(widened.Get(0), &a);
    EXPECT_THROW(widened.Add(&other), std::bad_cast);
    EXPECT_EQ(derived.size(), 1u);
}

} // namespace
