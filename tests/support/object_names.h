#pragma once

#include <QList>
#include <algorithm>
#include <QObject>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace pcp::test {

// Fails unless each object is the only one below `root` carrying its name,
// leaving out the objects below those `apart` (screens `root` owns, whose
// controls have names of their own).
inline void expectNamedObjects(const QObject& root, std::initializer_list<std::pair<const char*, QObject*>> named,
                               std::initializer_list<const QObject*> apart = {})
{
    const auto below = [apart](const QObject* object) {
        for (; object; object = object->parent())
            if (std::find(apart.begin(), apart.end(), object) != apart.end())
                return true;
        return false;
    };
    for (const auto& [name, object] : named) {
        SCOPED_TRACE(name);
        ASSERT_NE(object, nullptr);
        QList<QObject*> found = root.findChildren<QObject*>(QString::fromLatin1(name));
        found.removeIf(below);
        EXPECT_EQ(found, QList<QObject*>{object});
    }
}

} // namespace pcp::test
