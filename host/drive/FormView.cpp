#include "host/drive/FormView.h"

#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

namespace host::drive {

QString Escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\\': out += QLatin1String("\\\\"); break;
        default: out += c;
        }
    }
    return out;
}

QString StripAccelerator(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        else if (caption[i] == QLatin1Char('&')) continue;
        out += caption[i];
    }
    return out;
}

namespace {

QString radioGroupText(const ui::TRadioGroup& group) {
    const int index = group.ItemIndex();
    return index >= 0 && index < group.Items().size() ? StripAccelerator(group.Items().at(index)) : QString();
}

QString dateText(const QDateEdit& edit) {
    // The date edits keep "no date" as their minimum date, shown blank.
    if (!edit.specialValueText().isEmpty() && edit.date() == edit.minimumDate()) return QString();
    return edit.date().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

QString ComponentText(ui::TComponent* component) {
    QObject* o = component->Object();
    if (auto* item = dynamic_cast<ui::TMenuItem*>(component)) return StripAccelerator(item->text());
    if (auto* grid = dynamic_cast<ui::TDBGrid*>(component)) {
        const QModelIndex current = grid->View()->currentIndex();
        return QStringLiteral("%1/%2").arg(grid->RowCount() == 0 ? 0 : (current.isValid() ? current.row() + 1 : 0))
            .arg(grid->RowCount());
    }
    if (auto* group = dynamic_cast<ui::TRadioGroup*>(component)) return radioGroupText(*group);
    if (auto* sheet = dynamic_cast<ui::TTabSheet*>(component)) return StripAccelerator(sheet->Caption());
    if (auto* panel = dynamic_cast<ui::TPanel*>(component)) return StripAccelerator(panel->Caption());
    if (component->ClassName() == QLatin1String("TDBText")) return qobject_cast<QLabel*>(o)->text();
    if (auto* label = dynamic_cast<ui::TLabel*>(component)) return StripAccelerator(label->Caption());
    if (auto* button = qobject_cast<QAbstractButton*>(o))
        return button->isCheckable() ? QString(button->isChecked() ? QLatin1Char('1') : QLatin1Char('0'))
                                     : StripAccelerator(button->text());
    if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        if (edit->echoMode() != QLineEdit::Normal) return edit->text().isEmpty() ? QString() : QStringLiteral("******");
        return edit->text();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(o)) return memo->toPlainText();
    if (auto* date = qobject_cast<QDateEdit*>(o)) return dateText(*date);
    if (auto* combo = qobject_cast<QComboBox*>(o)) return combo->currentText();
    if (auto* tabs = qobject_cast<QTabWidget*>(o))
        return tabs->currentIndex() < 0 ? QString() : StripAccelerator(tabs->tabText(tabs->currentIndex()));
    if (auto* box = qobject_cast<QGroupBox*>(o)) return StripAccelerator(box->title());
    if (auto* label = qobject_cast<QLabel*>(o)) return label->text();
    return QString();
}

bool ComponentEnabled(ui::TComponent* component) {
    if (auto* item = dynamic_cast<ui::TMenuItem*>(component)) return item->isEnabled();
    if (auto* w = qobject_cast<QWidget*>(component->Object())) return w->isEnabled();
    return true;
}

bool Listed(const ui::TForm& form, ui::TComponent* component) {
    if (auto* item = dynamic_cast<ui::TMenuItem*>(component)) return item->isVisible();
    auto* w = qobject_cast<QWidget*>(component->Object());
    if (!w || !w->isVisibleTo(&form)) return false;
    if (dynamic_cast<ui::TBevel*>(component) || dynamic_cast<ui::TToolBar*>(component) ||
        dynamic_cast<ui::TImage*>(component) || dynamic_cast<ui::TPopupMenu*>(component))
        return false;
    if (auto* panel = dynamic_cast<ui::TPanel*>(component)) return !panel->Caption().isEmpty();
    return true;
}

QString DumpGrid(const ui::TDBGrid& grid) {
    QString out = QStringLiteral("grid\t%1\n").arg(Escape(grid.Name()));
    std::vector<int> columns;
    bool footer = false;
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        const ui::TColumn* column = grid.Columns(c);
        if (!column->Visible) continue;
        columns.push_back(c);
        if (column->Summary != ui::skNone) footer = true;
    }
    const QAbstractItemModel* model = grid.View()->model();
    for (size_t i = 0; i < columns.size(); ++i)
        out += QLatin1Char('\t') + Escape(model->headerData(int(i), Qt::Horizontal, Qt::DisplayRole).toString());
    out += QLatin1Char('\n');
    const int current = grid.View()->currentIndex().isValid() ? grid.View()->currentIndex().row() : -1;
    for (int r = 0; r < grid.RowCount(); ++r) {
        out += (r == current ? QStringLiteral(">") : QString()) + QString::number(r + 1);
        for (size_t i = 0; i < columns.size(); ++i) {
            const ui::TColumn* column = grid.Columns(columns[i]);
            QString cell;
            if (column->CheckBox)
                cell = model->index(r, int(i)).data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStringLiteral("1")
                                                                                               : QStringLiteral("0");
            else
                cell = grid.CellText(r, columns[i]);
            out += QLatin1Char('\t') + Escape(cell);
        }
        out += QLatin1Char('\n');
    }
    if (footer) {
        out += QLatin1String("footer");
        for (int c : columns) out += QLatin1Char('\t') + Escape(grid.FooterText(c));
        out += QLatin1Char('\n');
    }
    return out;
}

QString DumpForm(const ui::TForm& form, bool modal) {
    QString out = QStringLiteral("%1\t%2\t%3\t%4\n")
                      .arg(modal ? QStringLiteral("modal:") : QStringLiteral("form:"), Escape(form.objectName()),
                           Escape(form.ClassName()), Escape(form.Caption()));
    QString grids;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        ui::TComponent* c = form.Components(i);
        if (!Listed(form, c)) continue;
        out += QStringLiteral("%1\t%2\t%3\t%4\n")
                   .arg(Escape(c->Name()), Escape(c->ClassName()),
                        ComponentEnabled(c) ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                        Escape(ComponentText(c)));
        if (auto* grid = dynamic_cast<ui::TDBGrid*>(c)) grids += DumpGrid(*grid);
    }
    return out + grids;
}

}  // namespace host::drive
