#include "platform/db/StringList.h"

namespace db {

void TStringList::SetStrings(int index, const QString& line) { lines_[index] = line; changed(); }
void TStringList::Add(const QString& line) { lines_.append(line); changed(); }
void TStringList::Insert(int index, const QString& line) { lines_.insert(index, line); changed(); }
void TStringList::Delete(int index) { lines_.removeAt(index); changed(); }
void TStringList::Clear() { lines_.clear(); changed(); }
int TStringList::IndexOf(const QString& line) const { return lines_.indexOf(line); }

void TStringList::SetText(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines_ = t.split(QLatin1Char('\n'));
    if (!lines_.isEmpty() && lines_.last().isEmpty() && text.endsWith(QLatin1Char('\n'))) lines_.removeLast();
    if (text.isEmpty()) lines_.clear();
    changed();
}

void TStringList::Assign(const QStringList& lines) { lines_ = lines; changed(); }

int TStringList::IndexOfName(const QString& name) const {
    for (int i = 0; i < lines_.size(); ++i) {
        int eq = lines_[i].indexOf(QLatin1Char('='));
        if (eq >= 0 && lines_[i].left(eq).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString TStringList::Values(const QString& name) const {
    int i = IndexOfName(name);
    return i < 0 ? QString() : lines_[i].mid(lines_[i].indexOf(QLatin1Char('=')) + 1);
}

void TStringList::SetValues(const QString& name, const QString& value) {
    int i = IndexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0) { lines_.removeAt(i); changed(); }
        return;
    }
    if (i >= 0) lines_[i] = name + QLatin1Char('=') + value;
    else lines_.append(name + QLatin1Char('=') + value);
    changed();
}

QString TStringList::Names(int index) const {
    int eq = lines_[index].indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : lines_[index].left(eq);
}

}  // namespace db
