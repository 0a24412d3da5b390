#pragma once
// TStringList: a list of text lines with NAME=value access, as the classic component
// vocabulary uses it for a query's SQL and a database's connection parameters.
#include <QString>
#include <QStringList>
#include <functional>

namespace db {

class TStringList {
public:
    TStringList() = default;
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    int Count() const { return lines_.size(); }
    QString Strings(int index) const { return lines_.at(index); }
    QString operator[](int index) const { return lines_.at(index); }
    void SetStrings(int index, const QString& line);
    void Add(const QString& line);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear();
    int IndexOf(const QString& line) const;  // exact, -1 when absent

    // All lines joined with "\n" (the engine keeps line breaks, so line comments end).
    QString Text() const { return lines_.join(QLatin1Char('\n')); }
    void SetText(const QString& text);  // splits at line breaks
    const QStringList& Lines() const { return lines_; }
    void Assign(const QStringList& lines);

    // NAME=value lines; names compared without case.
    int IndexOfName(const QString& name) const;
    QString Values(const QString& name) const;  // empty when absent
    void SetValues(const QString& name, const QString& value);  // empty value removes the line
    QString Names(int index) const;

    // Called after every change (a query closes itself when its SQL changes).
    std::function<void()> OnChange;

private:
    void changed() { if (OnChange && updateCount_ == 0) OnChange(); }
    QStringList lines_;
    int updateCount_ = 0;
};

}  // namespace db
