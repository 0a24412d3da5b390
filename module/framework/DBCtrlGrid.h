#pragma once
// Data-aware controls the dialogs of this folder use beyond the platform's set:
//
// TDBComboBox: a drop-down list of fixed texts bound to a text field. Choosing an item writes
// it into the field at once (the data set goes into edit state) and then runs OnChange.
//
// TDBCtrlGrid: a list of records in which every record has the same panel of controls. The
// controls live on Panel, which stands on the row of the current record; the other rows show
// their values painted where the panel's data-aware controls stand. Clicking a row makes its
// record current; the scroll bar scrolls when there are more records than RowCount.
//
// TDBNavigator: the insert and delete buttons of a data set (delete without confirmation).
#include "platform/ui/Controls.h"
#include "platform/ui/DataLink.h"

#include <vector>

class QScrollBar;

class TDBComboBox : public ui::TWinControlT<QComboBox> {
public:
    TDBComboBox(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TDBComboBox"); }

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* ds) { link_.SetDataSource(ds); }
    QString DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::TField* Field() const { return link_.Field(); }

    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const { return currentIndex(); }
    QString Text() const { return currentText(); }
    bool ReadOnly = false;

    // After the user's choice was written into the field.
    ui::TNotifyEvent OnChange;

private:
    void load();
    void userSelected(int index);
    ui::TFieldDataLink link_;
    bool loading_ = false;
};

class TDBCtrlGrid : public ui::TWinControlT<QWidget> {
public:
    TDBCtrlGrid(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TDBCtrlGrid"); }

    db::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::TDataSource* ds) { link_.SetDataSource(ds); }

    // The panel of controls of one record; put the controls on it.
    QWidget* Panel() const { return panel_; }
    int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);
    int PanelHeight() const { return panelHeight_; }
    void SetPanelHeight(int height);
    // Which record the first row shows (0-based).
    int TopRow() const { return top_; }
    // The text a row shows for a field (what is painted under the panel's controls).
    QString RowText(int record, const QString& fieldName) const;

protected:
    void paintEvent(class QPaintEvent* event) override;
    void mousePressEvent(class QMouseEvent* event) override;
    void resizeEvent(class QResizeEvent* event) override;

private:
    void dataChanged();
    void layoutPanel();
    int recordCount() const;
    int currentRecord() const;  // 0-based, -1 when none

    ui::TFieldDataLink link_;
    QWidget* panel_;
    QScrollBar* scroll_;
    int rowCount_ = 8;
    int panelHeight_ = 28;
    int top_ = 0;
    bool scrolling_ = false;
};

class TDBNavigator : public ui::TWinControlT<QWidget> {
public:
    TDBNavigator(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TDBNavigator"); }

    db::TDataSource* DataSource = nullptr;
    ui::TSpeedButton* BtnInsert;
    ui::TSpeedButton* BtnDelete;
};
