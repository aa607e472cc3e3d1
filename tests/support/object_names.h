#pragma once

#include <QList>
#include <QObject>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace pcp::test {

// Fails unless each object is the only one below `root` carrying its name,
// leaving out the objects below `apart` (a screen `root` owns, whose controls
// have names of their own).
inline void expectNamedObjects(const QObject& root, std::initializer_list<std::pair<const char*, QObject*>> named,
                               const QObject* apart = nullptr)
{
    const auto below = [apart](const QObject* object) {
        for (; object; object = object->parent())
            if (object == apart)
                return true;
        return false;
    };
    for (const auto& [name, object] : named) {
        SCOPED_TRACE(name);
        ASSERT_NE(object, nullptr);
        QList<QObject*> found = root.findChildren<QObject*>(QString::fromLatin1(name));
        if (apart)
            found.removeIf(below);
        EXPECT_EQ(found, QList<QObject*>{object});
    }
}

} // namespace pcp::test
