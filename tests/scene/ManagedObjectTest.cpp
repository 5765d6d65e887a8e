// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkObjectMap.h"
#include "scene/ManagedObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// Counts its own deletions so the registry tests can see double frees and leaks without ASan too.
struct Counted : CManagedObjectBase {
    explicit Counted(const char* name, std::multiset<int>* deleted) : CManagedObjectBase(name), deleted(deleted) {}
    ~Counted() override { deleted->insert(GetId()); }
    std::multiset<int>* deleted;
};

struct Recorder : CManagedObjectBase {
    void OnEvent(int event, CManagedObjectBase* sender) override { received.push_back({event, sender}); }
    std::vector<std::pair<int, CManagedObjectBase*>> received;
};

}  // namespace

TEST(ManagedObject, IdsAreConsecutiveAndDefaultNamesComeFromTheId) {
    CManagedObjectBase first;
    CManagedObjectBase second("named");
    EXPECT_EQ(second.GetId(), first.GetId() + 1);
    EXPECT_EQ(CManagedObjectBase::NextId(), second.GetId() + 1);
    EXPECT_EQ(first.GetName(), CManagedObjectBase::DefaultName(first.GetId()));
    EXPECT_EQ(second.GetName(), "named");
    EXPECT_EQ(CManagedObjectBase::DefaultName(0), "0@");
    EXPECT_EQ(CManagedObjectBase::DefaultName(26), "a1@");
    EXPECT_EQ(CManagedObjectBase::DefaultName(291), "321@");
    EXPECT_STREQ(first.GetTypeName(), "CManagedObjectBase");
    EXPECT_EQ(first.userData, nullptr);
    EXPECT_FALSE(first.IsMarkedForDestroy());
    first.MarkForDestroy();
    EXPECT_TRUE(first.pendingDestroy);
}

TEST(ManagedObject, NotifyReachesListenersInOrderAndTwiceWhenAddedTwice) {
    CManagedObjectBase sender("s");
    sender.Notify(5);  // no listeners: nothing happens
    Recorder a, b;
    sender.AddListener(&a);
    sender.AddListener(&b);
    sender.AddListener(&a);
    sender.Notify(7);
    ASSERT_EQ(a.received.size(), 2u);
    ASSERT_EQ(b.received.size(), 1u);
    EXPECT_EQ(a.received[0].first, 7);
    EXPECT_EQ(a.received[0].second, &sender);
}

TEST(LkObjectMap, FindsByExactNameAndIteratesInCreationOrder) {
    std::multiset<int> deleted;
    {
        LkObjectMap map;
        auto* zed = map.Add(std::make_unique<Counted>("zed", &deleted));
        auto* button = map.Add(std::make_unique<Counted>("button", &deleted));
        EXPECT_EQ(map.FindByName("button"), button);
        EXPECT_EQ(map.FindByName("Button"), nullptr);
        std::vector<CManagedObjectBase*> order;
        for (auto& entry : map) order.push_back(entry.second.get());
        EXPECT_EQ(order, (std::vector<CManagedObjectBase*>{zed, button}));
        const int zedId = zed->GetId();
        map.RemoveByName("nothing");
        map.RemoveByName("zed");
        EXPECT_EQ(deleted.count(zedId), 1u);
        EXPECT_EQ(map.Count(), 1u);
    }
    EXPECT_EQ(deleted.size(), 2u);
}

// An object whose name entry was taken over by a later one of the same name is deleted exactly once,
// whether the registry is cleared, destroyed, or the later object is removed first.
TEST(LkObjectMap, ReplacedNamesAreDeletedExactlyOnce) {
    std::multiset<int> deleted;
    int olderId, newerId;
    {
        LkObjectMap map;
        auto* older = map.Add(std::make_unique<Counted>("same", &deleted));
        auto* newer = map.Add(std::make_unique<Counted>("same", &deleted));
        olderId = older->GetId();
        newerId = newer->GetId();
        EXPECT_EQ(map.FindByName("same"), newer);
        EXPECT_EQ(map.Count(), 2u);
        map.Clear();
        EXPECT_EQ(map.Count(), 0u);
        EXPECT_EQ(deleted.count(olderId), 1u);
        EXPECT_EQ(deleted.count(newerId), 1u);

        map.Add(std::make_unique<Counted>("x", &deleted));
        map.Add(std::make_unique<Counted>("x", &deleted));
        map.RemoveByName("x");  // the later one goes; the older stays reachable by id only
        EXPECT_EQ(map.Count(), 1u);
        EXPECT_EQ(map.FindByName("x"), nullptr);
        auto* y1 = map.Add(std::make_unique<Counted>("y", &deleted));
        map.Add(std::make_unique<Counted>("y", &deleted));
        EXPECT_TRUE(map.RemoveObject(y1));  // the older one: the name entry stays with the later
        EXPECT_NE(map.FindByName("y"), nullptr);
        EXPECT_FALSE(map.RemoveObject(map.FindById(-5)));
    }
    EXPECT_EQ(deleted.size(), 6u);
    for (int id : deleted) EXPECT_EQ(deleted.count(id), 1u);
}
