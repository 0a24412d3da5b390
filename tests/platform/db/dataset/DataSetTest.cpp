/*
 * Drives queries, cached updates, master-detail links, data sources, logins and stored procedures
 * through the dataset classes, and checks both what the dataset shows and what the database holds.
 * Most tests open a query over a small table of orders, move or edit through its fields, then read
 * the table again with a separate statement that bypasses the dataset. Where changes are cached,
 * the order of calls matters: post the record, apply inside a transaction, commit the transaction,
 * and only then commit the updates. Event handlers are closures that count, log or throw, which
 * lets the tests assert the order of events and the effect of an abort. The last tests work with
 * further database objects beside the fixture's own, which queries find by name.
 */
#include "DbFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/Params.h"

using base::Variant;
using namespace db;

namespace {

class DataSetTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // Made anew for each test, after the base fixture's set-up. The counts and positions
        // asserted below depend on exactly these three rows: orders 1 and 3 have IMPRESSO 0, order
        // 2 has 1, and order 3 has no VALOR. The lower-case 'mercado norte' next to 'Mercado Sul'
        // is what separates the case-sensitive searches from the others.
        exec("CREATE TABLE TORQA_VEN.PEDIDO (NUMERO_PEDIDO NUMBER(10) PRIMARY KEY, CLIENTE VARCHAR2(40), "
             "VALOR NUMBER(15,2), DATA_PEDIDO DATE, IMPRESSO NUMBER(1), OBS BLOB)");
        exec("INSERT INTO TORQA_VEN.PEDIDO VALUES (1, 'Açougue Silva', 100.5, TO_DATE('01/12/2026','DD/MM/YYYY'), 0, NULL)");
        exec("INSERT INTO TORQA_VEN.PEDIDO VALUES (2, 'Mercado Sul', 250, TO_DATE('02/12/2026','DD/MM/YYYY'), 1, NULL)");
        exec("INSERT INTO TORQA_VEN.PEDIDO VALUES (3, 'mercado norte', NULL, TO_DATE('03/12/2026','DD/MM/YYYY'), 0, NULL)");
    }

    // Returns the query closed, so a test can set events or cached updates before Open. The ORDER
    // BY makes record number and order number agree at the start, which the RecNo checks rely on.
    std::unique_ptr<TQuery> pedidos() {
        auto q = query("SELECT NUMERO_PEDIDO, CLIENTE, VALOR, DATA_PEDIDO, IMPRESSO, OBS\n"
                       "  FROM TORQA_VEN.PEDIDO\n ORDER BY NUMERO_PEDIDO");
        q->Name = "MainTable";
        return q;
    }

    // Cached updates through an update object with :COL and :OLD_COL parameters.
    void attachUpdate(TQuery& q, TUpdateSQL& upd) {
        upd.InsertSQL.SetText("INSERT INTO TORQA_VEN.PEDIDO (NUMERO_PEDIDO, CLIENTE, VALOR, DATA_PEDIDO, IMPRESSO)\n"
                              "VALUES (:NUMERO_PEDIDO, :CLIENTE, :VALOR, :DATA_PEDIDO, :IMPRESSO)");
        // The key is both written and searched for: changing order 1 to 10 sends SET NUMERO_PEDIDO
        // = 10 with WHERE NUMERO_PEDIDO = 1. Using the new value in the WHERE would find no row.
        // DATA_PEDIDO and IMPRESSO are not in the SET list, so edits to them do not reach the
        // table through this statement.
        upd.ModifySQL.SetText("UPDATE TORQA_VEN.PEDIDO SET NUMERO_PEDIDO = :NUMERO_PEDIDO, CLIENTE = :CLIENTE,\n"
                              " VALOR = :VALOR WHERE NUMERO_PEDIDO = :OLD_NUMERO_PEDIDO");
        upd.DeleteSQL.SetText("DELETE FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :OLD_NUMERO_PEDIDO");
        q.CachedUpdates = true;
        // The query gets the address of the caller's object, so that object has to stay alive for
        // as long as updates are applied.
        q.UpdateObject = &upd;
    }
};

TEST_F(DataSetTest, FieldsArriveTypedAndNavigationFollowsTheClassicRules) {
    auto q = pedidos();
    q->Open();
    ASSERT_EQ(q->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_TRUE(q->Bof());
    EXPECT_FALSE(q->Eof());
    // Field names are matched without regard to case, and a NUMBER column arrives as a float field
    // even when it is declared without decimals.
    EXPECT_EQ(q->FieldByName("numero_pedido")->DataType(), TFieldType::ftFloat);
    EXPECT_EQ(q->FieldByName("DATA_PEDIDO")->DataType(), TFieldType::ftDateTime);
    EXPECT_EQ(q->FieldByName("CLIENTE")->DataType(), TFieldType::ftString);
    EXPECT_EQ(q->FieldByName("CLIENTE")->Size(), 40);
    EXPECT_EQ(q->FieldByName("CLIENTE")->AsString(), QString::fromUtf8("Açougue Silva"));
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR")->AsFloat(), 100.5);
    // As text, numbers take a decimal comma and dates the day/month/year order; the expected
    // strings depend on that formatting.
    EXPECT_EQ(q->FieldByName("VALOR")->AsString(), "100,5");
    EXPECT_EQ(q->FieldByName("DATA_PEDIDO")->AsString(), "01/12/2026");

    int seen = 0;
    for (q->First(); !q->Eof(); q->Next()) ++seen;
    EXPECT_EQ(seen, 3);
    // Eof becomes true when Next fails to leave the last record, so the cursor still stands on
    // record 3 and not on a position after it. That is why the Prior below lands on 2.
    EXPECT_EQ(q->RecNo(), 3);
    q->Prior();
    EXPECT_EQ(q->RecNo(), 2);
    q->Last();
    // Last sets Eof at once, without a further Next.
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->FieldByName("NUMERO_PEDIDO")->AsInteger(), 3);
    EXPECT_TRUE(q->FieldByName("VALOR")->IsNull());
    // The result is the distance really moved: from record 3 only two steps back are possible, so
    // a request for -5 gives -2, stops on the first record and sets Bof.
    EXPECT_EQ(q->MoveBy(-5), -2);
    EXPECT_TRUE(q->Bof());
    EXPECT_THROW(q->FieldByName("NAO_EXISTE"), base::Exception);
}

TEST_F(DataSetTest, ChangingTheSqlClosesTheQueryAndRebuildsItsParameters) {
    // Both places where :NUM stands share one value. With 2 the first condition selects a single
    // row; with Null the second condition is true for each row and all three come back.
    auto q = query("SELECT CLIENTE FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :NUM OR :NUM IS NULL");
    EXPECT_EQ(q->Params().Count(), 1) << "a repeated name is one parameter";
    q->ParamByName("num")->SetAsFloat(2);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("CLIENTE")->AsString(), "Mercado Sul");
    // Editing the text closes the query and builds the parameter list again; a value is carried
    // over when its name is still present, so NUM keeps its 2.
    q->SQL.Add("ORDER BY CLIENTE");
    EXPECT_FALSE(q->Active());
    EXPECT_DOUBLE_EQ(q->ParamByName("NUM")->AsFloat(), 2) << "values survive a text change";
    // Taken while NUM is 2, so restoring it after the run with Null brings back the one-row
    // result.
    auto saved = q->Params().SaveValues();
    q->ParamByName("NUM")->Clear();
    q->Open();
    EXPECT_EQ(q->RecordCount(), 3);
    q->Close();
    q->Params().RestoreValues(saved);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_THROW(q->ParamByName("OUTRO"), base::Exception);
}

TEST_F(DataSetTest, DoubleColonIsALiteralColon) {
    // A colon starts a parameter only in plain SQL text. The ones in 'HH24:MI' and 'a::b' are
    // within string literals and :C is within a line comment, so just A and B remain.
    ParsedSql p = ParseSqlParams("SELECT TO_CHAR(SYSDATE, 'HH24:MI') H, :A X FROM DUAL WHERE 'a::b' = :B -- :C\n");
    EXPECT_EQ(p.names, (QStringList{"A", "B"}));
    // Outside a literal a doubled colon is reduced to one, which lets a PL/SQL assignment pass
    // through the parser without its colon being taken for a parameter.
    ParsedSql block = ParseSqlParams("BEGIN v ::= 1; END;");
    EXPECT_EQ(block.text, "BEGIN v := 1; END;");
    EXPECT_TRUE(block.names.isEmpty());
}

TEST_F(DataSetTest, LocateWithCaseAndPartialOptions) {
    auto q = pedidos();
    q->Open();
    // recNo is compared only when found is true; the 0 of the failing case is a filler.
    struct Case { QString value; TLocateOptions opts; bool found; int recNo; };
    const Case cases[] = {
        {"Mercado Sul", 0, true, 2},
        {"mercado sul", 0, false, 0},
        {"mercado sul", loCaseInsensitive, true, 2},
        {"Merc", loPartialKey, true, 2},
        {"merc", loPartialKey | loCaseInsensitive, true, 2},
        {"mercado n", loPartialKey, true, 3},
    };
    for (const Case& c : cases) {
        // Each case starts from the first record, so a position left by the previous case cannot
        // pass for a hit. When several records match, the first in order wins: "merc" without case
        // fits records 2 and 3 and stops on 2, while "mercado n" fits only 3.
        q->First();
        EXPECT_EQ(q->Locate("CLIENTE", Variant::FromText(c.value), c.opts), c.found) << c.value.toStdString();
        if (c.found) {
            EXPECT_EQ(q->RecNo(), c.recNo) << c.value.toStdString();
        }
    }
    // Column names are joined with semicolons and paired with the values by position:
    // NUMERO_PEDIDO with 3 and IMPRESSO with 0.
    EXPECT_TRUE(q->Locate("NUMERO_PEDIDO;IMPRESSO", {Variant::FromInt(3), Variant::FromInt(0)}));
    EXPECT_EQ(q->RecNo(), 3);
    // A Null key finds the record whose field is Null, here order 3, unlike SQL, where a
    // comparison with = NULL selects nothing.
    EXPECT_TRUE(q->Locate("VALOR", Variant()));
    EXPECT_EQ(q->RecNo(), 3);
}

TEST_F(DataSetTest, BookmarksReturnToTheRecord) {
    auto q = pedidos();
    q->Open();
    q->Next();
    // Taken on record 2; it has to stay valid while the cursor moves to the last record.
    TBookmark b = q->GetBookmark();
    q->Last();
    q->GotoBookmark(b);
    EXPECT_EQ(q->FieldByName("NUMERO_PEDIDO")->AsInteger(), 2);
}

TEST_F(DataSetTest, FiltersAndFilterEvents) {
    auto q = pedidos();
    q->Open();
    struct Case { const char* filter; int count; };
    // A comparison with a Null field does not hold, as in SQL. For "IMPRESSO = 0 AND VALOR > 10"
    // orders 1 and 3 pass the first half, but order 3 has no VALOR, so only one is left. "IMPRESSO
    // = 1 OR VALOR IS NULL" takes order 2 by its first half and order 3 by its second.
    const Case cases[] = {
        {"IMPRESSO = 0", 2},
        {"IMPRESSO = 0 AND VALOR > 10", 1},
        {"IMPRESSO = 1 OR VALOR IS NULL", 2},
        {"NOT (IMPRESSO = 0)", 1},
        {"CLIENTE = 'Mercado Sul'", 1},
        {"CLIENTE <> 'Mercado Sul'", 2},
        {"VALOR >= 100.5", 2},
    };
    for (const Case& c : cases) {
        // The filter works on the open set: switching it on or off changes RecordCount without
        // opening the query again, and all three records are back once it is off.
        q->SetFilter(c.filter);
        q->SetFiltered(true);
        EXPECT_EQ(q->RecordCount(), c.count) << c.filter;
        q->SetFiltered(false);
    }
    EXPECT_EQ(q->RecordCount(), 3);
    // The handler decides record by record through accept. It rejects only order 2, leaving two
    // records.
    q->OnFilterRecord = [](TDataSet* ds, bool& accept) { accept = ds->FieldByName("NUMERO_PEDIDO")->AsInteger() != 2; };
    q->SetFilter("");
    q->SetFiltered(true);
    EXPECT_EQ(q->RecordCount(), 2);
    // An incomplete expression is refused while it is being parsed, before any record is tested.
    EXPECT_THROW(FilterExpression("IMPRESSO = "), base::Exception);
}

TEST_F(DataSetTest, PostAndCancelInBrowseStateDoNothingAndWritesNeedEditState) {
    auto q = pedidos();
    q->Open();
    q->Post();
    q->Cancel();
    EXPECT_EQ(q->State(), TDataSetState::dsBrowse);
    EXPECT_THROW(q->FieldByName("CLIENTE")->SetAsString("x"), base::Exception);
}

TEST_F(DataSetTest, BeforeEventsThatAbortLeaveTheStateAsItWas) {
    auto q = pedidos();
    q->Open();
    // An exception thrown in a Before event reaches the caller and stops the operation before it
    // changes state. Each handler is taken off again after its check, since it would otherwise
    // stop the later steps of this test.
    q->BeforeEdit = [](TDataSet*) { throw base::EAbort(); };
    EXPECT_THROW(q->Edit(), base::EAbort);
    EXPECT_EQ(q->State(), TDataSetState::dsBrowse);
    q->BeforeEdit = nullptr;

    q->BeforeInsert = [](TDataSet*) { throw base::EAbort(); };
    EXPECT_THROW(q->Append(), base::EAbort);
    EXPECT_EQ(q->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(q->RecordCount(), 3);
    q->BeforeInsert = nullptr;

    q->Edit();
    q->FieldByName("CLIENTE")->SetAsString("Outro");
    q->BeforePost = [](TDataSet*) { throw base::EAbort(); };
    EXPECT_THROW(q->Post(), base::EAbort);
    // A refused Post leaves the record in edit state with the typed value, so the user can correct
    // it and post again.
    EXPECT_EQ(q->State(), TDataSetState::dsEdit);
    EXPECT_EQ(q->FieldByName("CLIENTE")->AsString(), "Outro");
    q->BeforePost = nullptr;

    q->Cancel();
    // An ordinary exception blocks the operation just as EAbort does.
    q->BeforeDelete = [](TDataSet*) { throw base::Exception("não pode"); };
    EXPECT_THROW(q->Delete(), base::Exception);
    EXPECT_EQ(q->RecordCount(), 3);

    // The handler already sees the new value through the field, and throwing puts the former one
    // back: 5 is accepted, -1 is refused, and the field reads 5 again.
    q->FieldByName("VALOR")->OnValidate = [](TField* f) {
        if (f->AsFloat() < 0) throw base::Exception("negativo");
    };
    q->Edit();
    q->FieldByName("VALOR")->SetAsFloat(5);
    EXPECT_THROW(q->FieldByName("VALOR")->SetAsFloat(-1), base::Exception);
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR")->AsFloat(), 5);
}

TEST_F(DataSetTest, EventsRunInTheirOrder) {
    auto q = pedidos();
    QStringList log;
    // Makes a handler that appends its own name to the shared log, so the log gives the order in
    // which the events fired.
    auto rec = [&log](const char* what) { return [&log, what](TDataSet*) { log << what; }; };
    q->BeforeOpen = rec("BeforeOpen");
    q->AfterOpen = rec("AfterOpen");
    q->BeforeInsert = rec("BeforeInsert");
    // Runs between BeforeInsert and AfterInsert, when the new record can already be written.
    // Defaults belong here because values set at this point do not mark the record as modified.
    q->OnNewRecord = [&log](TDataSet* ds) {
        log << "OnNewRecord";
        ds->FieldByName("IMPRESSO")->SetAsInteger(0);
    };
    q->AfterInsert = rec("AfterInsert");
    q->BeforePost = rec("BeforePost");
    q->AfterPost = rec("AfterPost");
    q->BeforeCancel = rec("BeforeCancel");
    q->AfterCancel = rec("AfterCancel");
    q->Open();
    // With cached updates on, Post keeps the new record in memory. The set therefore ends with
    // four records: three loaded plus the posted one, while the cancelled append leaves nothing
    // behind.
    q->CachedUpdates = true;
    q->Append();
    EXPECT_FALSE(q->Modified()) << "defaults of OnNewRecord are not a change";
    EXPECT_EQ(q->FieldByName("IMPRESSO")->AsInteger(), 0);
    q->FieldByName("NUMERO_PEDIDO")->SetAsInteger(9);
    q->Post();
    q->Append();
    q->Cancel();
    EXPECT_EQ(log, (QStringList{"BeforeOpen", "AfterOpen", "BeforeInsert", "OnNewRecord", "AfterInsert", "BeforePost",
                                "AfterPost", "BeforeInsert", "OnNewRecord", "AfterInsert", "BeforeCancel", "AfterCancel"}));
    EXPECT_EQ(q->RecordCount(), 4);
}

TEST_F(DataSetTest, CachedUpdatesApplyInsertsChangesAndDeletesWithOldValues) {
    auto q = pedidos();
    TUpdateSQL upd;
    attachUpdate(*q, upd);
    q->Open();
    // change the key of order 1: the update must find the row by its old key
    q->Edit();
    q->FieldByName("NUMERO_PEDIDO")->SetAsInteger(10);
    q->FieldByName("CLIENTE")->SetAsString("Renomeado");
    q->Post();
    EXPECT_EQ(q->UpdateStatus(), TUpdateStatus::usModified);
    // The value from before the edit outlives Post. It is what :OLD_NUMERO_PEDIDO takes when the
    // update is applied.
    EXPECT_DOUBLE_EQ(q->FieldByName("NUMERO_PEDIDO")->OldValue().toFloat(), 1);
    q->Locate("NUMERO_PEDIDO", Variant::FromInt(2));
    q->Delete();
    q->Append();
    q->FieldByName("NUMERO_PEDIDO")->SetAsInteger(4);
    q->FieldByName("CLIENTE")->SetAsString("Novo");
    q->FieldByName("IMPRESSO")->SetAsInteger(0);
    q->Post();
    EXPECT_TRUE(q->UpdatesPending());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 10").toInt(), 0) << "nothing written yet";

    database.StartTransaction();
    q->ApplyUpdates();
    database.Commit();
    // Comes after the database commit because it drops the pending marks; once they are gone, the
    // changes can no longer be applied again.
    q->CommitUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(scalar("SELECT CLIENTE FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 10").toString(), "Renomeado");
    // Neither number is left: order 1 is now 10, and order 2 was deleted.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO IN (1, 2)").toInt(), 0);
    EXPECT_EQ(scalar("SELECT CLIENTE FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 4").toString(), "Novo");
}

TEST_F(DataSetTest, AFailedApplyRolledBackKeepsTheChangesPendingForARetry) {
    auto q = pedidos();
    TUpdateSQL upd;
    attachUpdate(*q, upd);
    q->Open();
    q->Append();
    q->FieldByName("NUMERO_PEDIDO")->SetAsInteger(2);  // duplicate key
    q->FieldByName("CLIENTE")->SetAsString("Duplicado");
    q->Post();
    q->First();
    q->Edit();
    q->FieldByName("CLIENTE")->SetAsString("Alterado");
    q->Post();

    database.StartTransaction();
    EXPECT_THROW(q->ApplyUpdates(), base::EDatabaseError);
    // The rollback takes back whatever part of the batch was already written. CommitUpdates is not
    // called on this path, so both the insert and the edit stay pending and are sent again by the
    // next apply.
    database.Rollback();
    EXPECT_TRUE(q->UpdatesPending());
    EXPECT_EQ(scalar("SELECT CLIENTE FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 1").toString(),
              QString::fromUtf8("Açougue Silva")) << "the rolled-back change is not in the database";

    // Found by name because two records carry the number 2 at this point: the loaded order and the
    // refused insert.
    ASSERT_TRUE(q->Locate("CLIENTE", Variant::FromText("Duplicado")));
    q->Edit();
    // Editing a record whose insert is still pending leaves it an insert; the retry adds it as
    // order 5.
    q->FieldByName("NUMERO_PEDIDO")->SetAsInteger(5);
    q->Post();
    database.StartTransaction();
    q->ApplyUpdates();
    database.Commit();
    q->CommitUpdates();
    EXPECT_EQ(scalar("SELECT CLIENTE FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 1").toString(), "Alterado");
    EXPECT_EQ(scalar("SELECT CLIENTE FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 5").toString(), "Duplicado");
}

TEST_F(DataSetTest, CancelUpdatesAndRevertRecordUndoPendingChanges) {
    auto q = pedidos();
    TUpdateSQL upd;
    attachUpdate(*q, upd);
    q->Open();
    q->Edit();
    q->FieldByName("CLIENTE")->SetAsString("X");
    q->Post();
    q->Next();
    q->Delete();
    q->Append();
    q->FieldByName("NUMERO_PEDIDO")->SetAsInteger(7);
    q->Post();
    // Three loaded, one deleted and one appended make three again, so the count alone does not
    // show that anything changed.
    EXPECT_EQ(q->RecordCount(), 3);
    q->First();
    // Works on the record under the cursor, which First has just put on order 1.
    q->RevertRecord();
    EXPECT_EQ(q->FieldByName("CLIENTE")->AsString(), QString::fromUtf8("Açougue Silva"));
    q->CancelUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(q->RecordCount(), 3);
    // Order 2 can be read again only if the pending delete was undone; the count is 3 both before
    // and after CancelUpdates.
    q->Locate("NUMERO_PEDIDO", Variant::FromInt(2));
    EXPECT_EQ(q->FieldByName("CLIENTE")->AsString(), "Mercado Sul");
}

TEST_F(DataSetTest, AnUpdateObjectWithOnlyACommentKeepsTheSetInMemory) {
    auto q = pedidos();
    TUpdateSQL upd;
    upd.InsertSQL.SetText("/* nada */");
    upd.ModifySQL.SetText("");
    upd.DeleteSQL.SetText("-- nada");
    q->CachedUpdates = true;
    q->UpdateObject = &upd;
    q->Open();
    q->Edit();
    q->FieldByName("CLIENTE")->SetAsString("Só na memória");
    q->Post();
    // Applying and committing both go through without an error, yet the edit stays in the query:
    // the separate read below still finds the name from set-up.
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(scalar("SELECT CLIENTE FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 1").toString(), QString::fromUtf8("Açougue Silva"));
}

TEST_F(DataSetTest, BlobModifiedFlagsFollowWrites) {
    auto q = pedidos();
    q->CachedUpdates = true;
    q->Open();
    EXPECT_FALSE(q->FieldByName("OBS")->Modified());
    q->Edit();
    q->FieldByName("OBS")->SetAsBlob(QByteArray("[Grupo]\r\nChecked=True\r\n"));
    EXPECT_TRUE(q->FieldByName("OBS")->Modified());
    q->Post();
    // Post does not clear the flag; CommitUpdates does. Between the two, code can still tell that
    // the BLOB was written.
    EXPECT_TRUE(q->FieldByName("OBS")->Modified());
    q->CommitUpdates();
    EXPECT_FALSE(q->FieldByName("OBS")->Modified());
}

TEST_F(DataSetTest, MasterDetailFollowsTheMastersCurrentRecord) {
    exec("CREATE TABLE TORQA_VEN.ITEM_PEDIDO (NUMERO_PEDIDO NUMBER(10), SEQ NUMBER(3), PRODUTO VARCHAR2(20))");
    exec("INSERT INTO TORQA_VEN.ITEM_PEDIDO VALUES (1, 1, 'Picanha')");
    exec("INSERT INTO TORQA_VEN.ITEM_PEDIDO VALUES (1, 2, 'Alcatra')");
    exec("INSERT INTO TORQA_VEN.ITEM_PEDIDO VALUES (2, 1, 'Costela')");
    auto master = pedidos();
    TDataSource ds(master.get());
    // The parameter has the name of a master column and is not set by hand: its value comes from
    // the master's current record through the data source.
    auto detail = query("SELECT PRODUTO FROM TORQA_VEN.ITEM_PEDIDO WHERE NUMERO_PEDIDO = :NUMERO_PEDIDO ORDER BY SEQ");
    detail->SetDataSource(&ds);
    // The master is opened first so that there is a current record to take the value from when the
    // detail opens.
    master->Open();
    detail->Open();
    EXPECT_EQ(detail->RecordCount(), 2);
    EXPECT_EQ(detail->FieldByName("PRODUTO")->AsString(), "Picanha");
    // Moving the master runs the detail again. Order 2 has one item; order 3 has none, and the
    // detail is then empty with no error.
    master->Next();
    EXPECT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(detail->FieldByName("PRODUTO")->AsString(), "Costela");
    master->Next();
    EXPECT_TRUE(detail->IsEmpty());
}

TEST_F(DataSetTest, DataSourcesHearStateAndDataChangesUnlessControlsAreDisabled) {
    auto q = pedidos();
    TDataSource ds(q.get());
    int data = 0, states = 0;
    ds.OnDataChange = [&](TDataSource*, const TField*) { ++data; };
    ds.OnStateChange = [&](TDataSource*) { ++states; };
    q->Open();
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
    // Opening may already have sent notifications, so the checks compare with the count at this
    // point and not with zero.
    int before = data;
    q->DisableControls();
    q->Next();
    q->Next();
    EXPECT_EQ(data, before);
    q->EnableControls();
    // The two moves made while controls were disabled come out as a single notification, so a long
    // loop costs its listeners one update.
    EXPECT_EQ(data, before + 1);
    q->CachedUpdates = true;
    int statesBefore = states;
    q->Edit();
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
    q->Cancel();
    // Edit and Cancel change the state once each, into editing and back to browsing.
    EXPECT_EQ(states, statesBefore + 2);
}

TEST_F(DataSetTest, RefreshKeepsThePosition) {
    auto q = pedidos();
    q->Open();
    q->Next();
    // Written past the open query, which keeps showing the old name until Refresh reads the rows
    // again.
    exec("UPDATE TORQA_VEN.PEDIDO SET CLIENTE = 'Atualizado' WHERE NUMERO_PEDIDO = 2");
    q->Refresh();
    EXPECT_EQ(q->RecNo(), 2);
    EXPECT_EQ(q->FieldByName("CLIENTE")->AsString(), "Atualizado");
}

TEST_F(DataSetTest, PersistentFieldDefinitionsTypeExpressionColumns) {
    auto q = query("SELECT SYSDATE + 1 AMANHA, NULL VAZIO, 'x' TEXTO FROM DUAL");
    // A bare NULL column gives no hint of its type, so the definition supplies it along with label
    // and format. It has to be added before Open, when the fields are created. The columns without
    // a definition take their type from the expression, such as a date for SYSDATE + 1.
    q->FieldDefs().push_back(TFieldDef{"VAZIO", TFieldType::ftFloat, 0, "Vazio", "###,##0.00"});
    q->Open();
    EXPECT_EQ(q->FieldByName("AMANHA")->DataType(), TFieldType::ftDateTime);
    EXPECT_EQ(q->FieldByName("VAZIO")->DataType(), TFieldType::ftFloat);
    EXPECT_EQ(q->FieldByName("VAZIO")->DisplayLabel, "Vazio");
    EXPECT_EQ(q->FieldByName("TEXTO")->DataType(), TFieldType::ftString);
}

TEST_F(DataSetTest, DisplayTextUsesTheDisplayFormat) {
    auto q = pedidos();
    q->Open();
    TField* v = q->FieldByName("VALOR");
    // In the format the comma groups thousands and the dot marks the decimals, whatever the output
    // uses: 100.5 is shown as "100,50".
    v->DisplayFormat = "###,##0.00";
    EXPECT_EQ(v->DisplayText(), "100,50");
    TField* d = q->FieldByName("DATA_PEDIDO");
    d->DisplayFormat = "dd/mm/yy";
    EXPECT_EQ(d->DisplayText(), "01/12/26");
}

TEST_F(DataSetTest, ExecSqlReportsRowsAffectedAndRunsBlocksWithOutParameters) {
    auto q = query("UPDATE TORQA_VEN.PEDIDO SET IMPRESSO = 1 WHERE IMPRESSO = :I");
    q->ParamByName("I")->SetAsInteger(0);
    q->ExecSQL();
    // Orders 1 and 3 match IMPRESSO = 0. After this update all three have 1, which gives the TOTAL
    // of 3 below.
    EXPECT_EQ(q->RowsAffected(), 2);

    auto b = query("BEGIN SELECT COUNT(*) INTO :TOTAL FROM TORQA_VEN.PEDIDO WHERE IMPRESSO = :I; END;");
    b->ParamByName("I")->SetAsInteger(1);
    // Marks the parameter as one the block fills in, so that its value can be read after ExecSQL.
    b->ParamByName("TOTAL")->ParamType = TParamType::ptOutput;
    b->ExecSQL();
    EXPECT_DOUBLE_EQ(b->ParamByName("TOTAL")->AsFloat(), 3);
}

TEST_F(DataSetTest, TransactionsOfTheDatabase) {
    EXPECT_FALSE(database.InTransaction());
    database.StartTransaction();
    EXPECT_TRUE(database.InTransaction());
    // The delete takes part in the transaction opened just above, so the rollback brings the row
    // back and the count is 3 again.
    exec("DELETE TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 1");
    database.Rollback();
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TORQA_VEN.PEDIDO").toInt(), 3);
}

TEST_F(DataSetTest, DatabaseNamesAreComparedWithoutCase) {
    for (const char* name : {"Data_Base", "data_base", "Data_base", "DATA_BASE"}) {
        auto q = query("SELECT 1 X FROM DUAL");
        q->DatabaseName = name;
        q->Open();
        EXPECT_EQ(q->RecordCount(), 1) << name;
    }
    auto q = query("SELECT 1 X FROM DUAL");
    // The name is looked up when the query opens: assigning an unknown one is accepted, and Open
    // then fails.
    q->DatabaseName = "Outra";
    EXPECT_THROW(q->Open(), base::EDatabaseError);
}

// A record editor saves through cached updates in one transaction; the database refuses bad
// rows with a trigger. The first save fails, the user corrects the value, the second succeeds.
TEST_F(DataSetTest, ARecordEditorSaveRefusedByATriggerCanBeCorrectedAndSavedAgain) {
    // Fixes what SYSDATE returns, so the time stamped by the trigger can be compared exactly at
    // the end.
    session->setServerClock([] { return base::EncodeDate(2026, 12, 5) + base::EncodeTime(9, 15, 0); });
    exec("ALTER TABLE TORQA_VEN.PEDIDO ADD DATA_ALTERACAO DATE");
    // Refuses a negative VALOR and otherwise stamps the row. Neither the UPDATE nor the INSERT of
    // the update object names DATA_ALTERACAO, so a value in that column comes from this trigger.
    exec("CREATE OR REPLACE TRIGGER TORQA_VEN.TG_PEDIDO_VALIDA\n"
         "BEFORE INSERT OR UPDATE ON TORQA_VEN.PEDIDO\n"
         "FOR EACH ROW\n"
         "BEGIN\n"
         "  IF :NEW.VALOR < 0 THEN\n"
         "    RAISE_APPLICATION_ERROR(-20001, 'Valor do pedido não pode ser negativo');\n"
         "  END IF;\n"
         "  :NEW.DATA_ALTERACAO := SYSDATE;\n"
         "END;");
    auto q = query("SELECT NUMERO_PEDIDO, CLIENTE, VALOR, DATA_ALTERACAO FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :N");
    q->ParamByName("N")->SetAsInteger(1);
    TUpdateSQL upd;
    attachUpdate(*q, upd);
    // the editor's save: a transaction if none, post, apply, commit; on failure roll back
    auto save = [&] {
        if (!database.InTransaction()) database.StartTransaction();
        // Commit is the last step inside the try, so a failure in any step, Commit included, rolls
        // back and is passed on. CommitUpdates stands outside and is reached only on success;
        // calling it after a failure would throw away the pending changes the user needs for the
        // next attempt.
        try {
            if (q->State() == TDataSetState::dsEdit || q->State() == TDataSetState::dsInsert) q->Post();
            q->ApplyUpdates();
            database.Commit();
        } catch (...) {
            database.Rollback();
            throw;
        }
        q->CommitUpdates();
    };
    q->Open();
    q->Edit();
    q->FieldByName("CLIENTE")->SetAsString("Açougue Silva Ltda");
    q->FieldByName("VALOR")->SetAsFloat(-5);

    QString shown;
    try {
        save();
    } catch (const base::EDatabaseError& e) {
        // Only the first line is meant for the user; the text of a database error can go on over
        // further lines.
        shown = e.Message().section(QLatin1Char('\n'), 0, 0);
        // Post had already succeeded before the apply failed, so the record has left edit state
        // and Edit is needed before its fields can be written again.
        q->Edit();  // the editor goes back to editing the record
    }
    EXPECT_EQ(shown, QString::fromUtf8("ORA-20001: Valor do pedido não pode ser negativo"));
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(q->State(), TDataSetState::dsEdit);
    EXPECT_TRUE(q->UpdatesPending());
    // The two sides now differ: the query keeps the refused -5 for correction, while the table
    // still has 100.5 and no stamp.
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR")->AsFloat(), -5);
    EXPECT_DOUBLE_EQ(scalar("SELECT VALOR FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 1").toFloat(), 100.5);
    EXPECT_TRUE(scalar("SELECT DATA_ALTERACAO FROM TORQA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 1").isNull());

    q->FieldByName("VALOR")->SetAsFloat(80);
    // The rollback ended the first transaction, so this call starts a new one and sends the same
    // pending record with VALOR 80.
    save();
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_FALSE(database.InTransaction());
    q->Close();
    q->Open();  // the row as the database keeps it, with the trigger's stamp
    EXPECT_EQ(q->FieldByName("CLIENTE")->AsString(), QString::fromUtf8("Açougue Silva Ltda"));
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR")->AsFloat(), 80);
    EXPECT_DOUBLE_EQ(q->FieldByName("DATA_ALTERACAO")->AsDateTime(), base::EncodeDate(2026, 12, 5) + base::EncodeTime(9, 15, 0));
}

}  // namespace

namespace {

// Takes the base fixture as it is, so the order table is not created for these tests.
class DatabaseTest : public DbFixture {};

TEST_F(DatabaseTest, ASecondDatabaseLogsInWithItsOwnUserAndRunsAfterConnect) {
    exec("CREATE USER VENDAS IDENTIFIED BY segredo1");
    struct Case { const char* user; const char* password; bool ok; };
    const Case cases[] = {
        {"VENDAS", "segredo1", true},
        {"vendas", "segredo1", true},
        {"VENDAS", "errada", false},
        {"VENDAS", "", false},
        {"NINGUEM", "segredo1", false},
    };
    for (const Case& c : cases) {
        // Each case gets its own database object, so a connection made by one case cannot serve
        // the next.
        db::TDatabase second;
        second.SetDatabaseName("Confirmacao");
        // Points the second connection at the fixture's own database, where VENDAS was created
        // above.
        second.Params.SetValues("SERVER NAME", name_);
        second.Params.SetValues("USER NAME", c.user);
        second.Params.SetValues("PASSWORD", c.password);
        int afterConnect = 0;
        second.AfterConnect = [&](db::TDatabase*) { ++afterConnect; };
        if (c.ok) {
            second.Open();
            EXPECT_TRUE(second.Connected());
            EXPECT_EQ(afterConnect, 1);
            auto q = query("SELECT USER U FROM DUAL");
            // Sends the query through the second connection, whose name matches in spite of the
            // different case. The expected user is VENDAS even when the login was typed as
            // "vendas".
            q->DatabaseName = "confirmacao";
            q->Open();
            EXPECT_EQ(q->FieldByName("U")->AsString(), "VENDAS");
        } else {
            EXPECT_THROW(second.Open(), base::EDatabaseError) << c.user << "/" << c.password;
            EXPECT_FALSE(second.Connected());
            // A refused login throws from Open and does not reach the AfterConnect handler.
            EXPECT_EQ(afterConnect, 0);
        }
    }
}

TEST_F(DatabaseTest, AttachingAHandleRunsNoAfterConnectAndNeverClosesTheOwnersSession) {
    db::TDatabase attached;
    attached.SetDatabaseName("Outra");
    int afterConnect = 0;
    attached.AfterConnect = [&](db::TDatabase*) { ++afterConnect; };
    // Lends the fixture's session to the database object without a login, which is why
    // AfterConnect stays silent. The fixture keeps ownership, so Close only lets go of the
    // session.
    attached.SetHandle(session.get());
    EXPECT_EQ(afterConnect, 0);
    attached.Close();
    EXPECT_FALSE(attached.Connected());
    EXPECT_EQ(scalar("SELECT 1 FROM DUAL").toInt(), 1) << "the owner's session is still open";
}

TEST_F(DatabaseTest, StoredProceduresTakeInAndGiveBackOutParameters) {
    ora::ServerRoutine r;
    // One mode for each argument, in call order. The routine knows no parameter names, so VALOR,
    // DOBRO and TEXTO reach args[0], args[1] and args[2] by the order in which they are created
    // below.
    r.params = {ora::ParamMode::In, ora::ParamMode::Out, ora::ParamMode::InOut};
    r.call = [](ora::Session&, std::vector<base::Variant>& args) {
        args[1] = base::Variant::FromFloat(args[0].toFloat() * 2);
        args[2] = base::Variant::FromText(args[2].toString() + "!");
        // A procedure has no result; its output travels back through the args vector.
        return base::Variant();
    };
    // The registry is shared and this test leaves its entry in it, so the name should not be one
    // that another test registers.
    ora::ServerRegistry::global().add("TORQA_TESTE.PKG_DOBRO.DOBRA", r);
    db::TStoredProc sp;
    sp.StoredProcName = "TORQA_TESTE.PKG_DOBRO.DOBRA";
    sp.Params().CreateParam(db::TFieldType::ftFloat, "VALOR", db::TParamType::ptInput)->SetAsFloat(21);
    sp.Params().CreateParam(db::TFieldType::ftFloat, "DOBRO", db::TParamType::ptOutput);
    sp.Params().CreateParam(db::TFieldType::ftString, "TEXTO", db::TParamType::ptInputOutput)->SetAsString("oi");
    sp.ExecProc();
    // The routine doubles 21 to 42 in the Out argument and adds "!" to the "oi" it received in the
    // InOut one.
    EXPECT_DOUBLE_EQ(sp.ParamByName("DOBRO")->AsFloat(), 42);
    EXPECT_EQ(sp.ParamByName("TEXTO")->AsString(), "oi!");

    sp.StoredProcName = "X; DROP TABLE Y";
    EXPECT_THROW(sp.ExecProc(), base::EDatabaseError) << "the name is checked, never spliced as given";
}

}  // namespace
