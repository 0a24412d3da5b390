#pragma once
// Fixture of the engine tests: a fresh in-memory database per test, a pinned server clock,
// and a compact rendering of results ("1.5, 'x', D:2024-03-15, null; ...") that shows each
// value's type, so a date that came back as a number fails the comparison.
#include "platform/db/engine/Session.h"

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// readable QString values in failure messages
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace enginetest {

inline QString render(const base::Variant& v) {
    using T = base::Variant::Type;
    switch (v.type()) {
    case T::Null: return QStringLiteral("null");
    case T::Integer: return QStringLiteral("I:") + QString::number(v.rawInt());
    case T::Float: return QString::number(v.rawFloat(), 'g', 15);
    case T::Date: {
        const QDateTime dt = base::ToQDateTime(v.toDate());
        if (dt.time() == QTime(0, 0)) return QStringLiteral("D:") + dt.toString(QStringLiteral("yyyy-MM-dd"));
        return QStringLiteral("D:") + dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    case T::Text: return QLatin1Char('\'') + v.rawText() + QLatin1Char('\'');
    case T::Blob: return QStringLiteral("blob(%1)").arg(v.rawBlob().size());
    case T::Boolean: return v.rawBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
    return {};
}

inline QString render(const ora::ResultSet& rs) {
    QStringList rows;
    for (const auto& r : rs.rows) {
        QStringList cells;
        for (const auto& v : r) cells << render(v);
        rows << cells.join(QStringLiteral(", "));
    }
    return rows.join(QStringLiteral("; "));
}

// 2024-03-15 10:30:00 (a Friday)
inline double pinnedNow() { return base::EncodeDate(2024, 3, 15) + base::EncodeTime(10, 30, 0); }

inline std::unique_ptr<ora::Session> openTrusted(const QString& file = QStringLiteral(":memory:"), const QString& user = QStringLiteral("TORQA")) {
    ora::OpenOptions o;
    o.file = file;
    o.user = user;
    o.trusted = true;
    auto s = ora::Session::open(o);
    s->setServerClock([] { return pinnedNow(); });
    return s;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { db = openTrusted(); }

    void run(const QString& sql) { db->execute(sql); }
    void run(const QString& sql, ora::Binds& b) { db->execute(sql, b); }
    void script(const QStringList& statements) {
        for (const auto& s : statements) db->execute(s);
    }
    QString rows(const QString& sql) { return render(db->execute(sql).resultSet); }
    QString rows(const QString& sql, ora::Binds& b) { return render(db->execute(sql, b).resultSet); }
    // The ORA text of the error a statement raises; empty when it runs.
    QString error(const QString& sql) {
        try {
            db->execute(sql);
        } catch (const base::EDatabaseError& e) {
            return e.Message();
        }
        return {};
    }
    QString error(const QString& sql, ora::Binds& b) {
        try {
            db->execute(sql, b);
        } catch (const base::EDatabaseError& e) {
            return e.Message();
        }
        return {};
    }

    std::unique_ptr<ora::Session> db;
};

}  // namespace enginetest
