// erp-host drive as a script author meets it: the scripts of this folder play the base screens
// (browse grid, record editor, lookup, filter builder, every kind of control) on a test copy of
// the module and check themselves; failures name the line and stop the script; the database
// keeps what the steps left, and a refused save leaves nothing half-written.
#include "DriveFixture.h"

#include <QImage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

using drivetest::Drive;
using drivetest::kConferente;
using drivetest::kConferenteSenha;
using host::testing::CommandResult;

// Runs the scripts one by one and then compares the tables with what their steps should have left.
// The scripts check the screens themselves; this test adds what they can't see, namely the
// database, the error stream and the files written.
TEST_F(Drive, TheScriptsOfTheBaseScreensPassAndLeaveTheDatabaseAsTheStepsDid) {
    // One script with the query run after it and the text that query must give, header line
    // included, columns parted by tabs.
    struct Case {
        const char* script;
        const char* select;
        const char* rows;
        const char* file = nullptr;  // written by the script, in the test's folder
    };
    // In the editor case the left join leaves MOV empty for clients 1 and 3, which were not saved,
    // and a movement written twice would show as an extra row. Client 10 got its ID from the
    // sequence. Numbers are printed with a decimal comma, as in 75,5.
    const Case cases[] = {
        {"controles.drive", "SELECT COUNT(*) N FROM TORQA_VEN.CLIENTE_TESTE_MOV", "N\n0\n"},
        // The refused save (5000 over the limit) wrote neither the client nor its movement.
        {"editor.drive",
         "SELECT C.ID, C.NOME, C.VALOR, C.ATIVO, C.OBS, M.VALOR MOV FROM TORQA_VEN.CLIENTE_TESTE C "
         "LEFT JOIN TORQA_VEN.CLIENTE_TESTE_MOV M ON M.ID_CLIENTE = C.ID ORDER BY C.ID",
         "ID\tNOME\tVALOR\tATIVO\tOBS\tMOV\n"
         "1\tAçougue Silva\t10\t1\tentrega cedo\t\n"
         "2\tMercado Norte Ltda\t500\t0\t\t500\n"
         "3\tBar do Zé\t30\t1\t\t\n"
         "10\tPadaria Central\t75,5\t1\tentrega à tarde\t75,5\n"},
        // Row 2 checked at once; row 3 deleted; the refused deletion of row 2 kept it.
        {"grade.drive", "SELECT ID, ATIVO FROM TORQA_VEN.CLIENTE_TESTE ORDER BY ID", "ID\tATIVO\n1\t1\n2\t1\n"},
        {"pesquisa.drive", "SELECT COUNT(*) N FROM TORQA_VEN.CLIENTE_TESTE", "N\n3\n"},
        {"filtro.drive", "SELECT COUNT(*) N FROM TORQA_VEN.CLIENTE_TESTE", "N\n3\n"},
        {"exporta.drive", "SELECT COUNT(*) N FROM TORQA_VEN.CLIENTE_TESTE", "N\n3\n", "clientes.xlsx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The first case uses the database that the fixture has already prepared. The others get a
        // file of their own, such as editor.drive.db, so the clients changed by one script don't
        // alter the counts of the next.
        if (&c != &cases[0]) {
            // Changed before prepare() runs, so that the preparation, the script and the closing
            // query work on the same new file.
            db = dir.filePath(QString::fromLatin1(c.script) + QStringLiteral(".db"));
            prepare();
        }
        const CommandResult r = drive(QString::fromLatin1(c.script));
        EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
        // An exit status of 0 is not enough: a complaint of the host on the error stream fails the
        // case too.
        EXPECT_FALSE(r.err.contains(QLatin1String("erp-host"))) << r.err.toStdString();
        // The host prints this word for a message or file dialog that the script had not answered.
        EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
        EXPECT_EQ(rows(QString::fromUtf8(c.select)), QString::fromUtf8(c.rows));
        // The password of the login confirmation never reaches the output.
        EXPECT_FALSE(r.out.contains(kConferenteSenha));
        if (c.file) {
            // The size of a file that doesn't exist is 0, so this checks both that it is there and
            // that it has content.
            EXPECT_GT(QFileInfo(dir.filePath(QString::fromLatin1(c.file))).size(), 0);
            // Exactly one workbook, under the name the script gave. The folder is shared by the
            // cases, so a workbook left by an earlier one would show here as well.
            EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.xlsx")}), QStringList{QString::fromLatin1(c.file)});
        }
    }
}

// Takes a dump while the editor is open over the grid, then checks that leaving without saving
// keeps the old value. A second script covers the messages.
TEST_F(Drive, DumpShowsTheFormItsControlsGridsAndMessages) {
    // With no file name the script is the text itself. The answer comes before close because
    // closing is what raises the question, and an answer has to be waiting by then.
    const CommandResult r = drive({}, QStringLiteral("open Ex_F_ClientesTeste\n"
                                                     "grid DBGrid1 2 VALOR\n"
                                                     "click B_Altera\n"
                                                     "set Valor 25\n"
                                                     "dump\n"
                                                     "answer no Deseja gravar o registro?\n"
                                                     "close\n"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // Compared as whole lines, so an expected text can't match by accident inside a longer one.
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    // The grid is printed as current row and row count (2/3), the titles, the rows with > before
    // the current one, and the footer. Valor reads 25 in the editor and 25,00 in the grid, and the
    // footer is 10 + 25 + 30 = 65,00, though nothing has been saved yet.
    for (const char* expected : {
             "form:\tF_ClientesTeste\tTF_ClientesTeste\tClientes",
             "B_Novo\tTSpeedButton\tenabled\tNovo",
             "DBGrid1\tTDBGrid\tenabled\t2/3",
             "grid\tDBGrid1",
             "\tCódigo\tNome\tValor\tAtivo",
             "1\t1\tAçougue Silva\t10,00\t1",
             ">2\t2\tMercado Norte\t25,00\t0",
             "footer\t\t\t65,00\t",
             "modal:\tF_ClienteTeste\tTF_ClienteTeste\tCliente",
             "Label_Nome\tTLabel\tenabled\tNome",
             "Valor\tTDBEdit\tenabled\t25",
             "Ativo\tTDBCheckBox\tenabled\t0",
         })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n" << r.out.toStdString();
    // The active form comes first, the modal one above it after.
    EXPECT_LT(lines.indexOf(QStringLiteral("form:\tF_ClientesTeste\tTF_ClientesTeste\tClientes")),
              lines.indexOf(QStringLiteral("modal:\tF_ClienteTeste\tTF_ClienteTeste\tCliente")));
    // Closed without saving: the database keeps the value.
    EXPECT_EQ(rows("SELECT VALOR FROM TORQA_VEN.CLIENTE_TESTE WHERE ID = 2"), "VALOR\n20\n");

    // An answer without a text fits whatever message comes next. The two dumps in a row are there
    // to show that the second doesn't repeat what the first has printed.
    const CommandResult messages = drive({}, QStringLiteral("open Ex_F_ControlesTeste\n"
                                                            "answer yes\n"
                                                            "click B_Pergunta\n"
                                                            "set Nota duas\tpartes\n"
                                                            "dump\n"
                                                            "dump\n"));
    EXPECT_EQ(messages.code, 0) << messages.err.toStdString();
    // Counted over both dumps: the question appears in the first and not again in the second.
    EXPECT_EQ(messages.out.count(QStringLiteral("message:\tconfirmation\tConfirmação\tConfirma o envio?\n")), 1)
        << messages.out.toStdString();
    // The script puts a real tab into the memo. The dump writes it as a backslash and a t, so the
    // value can't be mistaken for another column.
    EXPECT_TRUE(messages.out.contains(QStringLiteral("Nota\tTMemo\tenabled\tduas\\tpartes\n")));
    EXPECT_TRUE(messages.out.contains(QStringLiteral("B_Inativo\tTSpeedButton\tdisabled\tInativo\n")));
}

// Runs short scripts that must fail, and checks the status, the line named in the error and what
// was printed before the stop.
TEST_F(Drive, AFailureNamesItsLineStopsTheScriptAndExitsWithStatusOne) {
    // The error is the start of the expected text after the host's prefix, so an entry may end
    // before a part that varies, such as the list of the module's forms.
    struct Case {
        const char* name;
        const char* script;
        const char* error;   // on the error stream
        const char* output;  // on the output ("" : nothing)
    };
    const Case cases[] = {
        {"unknown command: nothing runs", "open Ex_F_ControlesTeste\nclik B_Pergunta\nfile\n",
         "linha 2: comando desconhecido: clik", ""},
        {"bad arguments", "open\n", "linha 1: uso: open NOME", ""},
        {"unknown answer", "answer talvez\n", "linha 1: resposta desconhecida: talvez", ""},
        {"unknown export", "open Ex_F_Nada\n", "linha 1: exportação desconhecida: Ex_F_Nada", ""},
        {"unknown form", "open F_Nada\n", "linha 1: formulário desconhecido: F_Nada (do módulo: ", ""},
        {"no form open", "click B_OK\n", "linha 1: nenhum formulário aberto", ""},
        {"unknown control, the rest not run", "open Ex_F_ControlesTeste\n\nclick B_Nada\ndump\n",
         "linha 3: controle desconhecido: B_Nada (no formulário F_ControlesTeste \"Controles\")", ""},
        {"disabled button", "open Ex_F_ControlesTeste\nclick B_Inativo\n", "linha 2: B_Inativo está desabilitado", ""},
        {"key in a disabled control", "open Ex_F_ControlesTeste\nkey F3 B_Inativo\n", "linha 2: B_Inativo está desabilitado", ""},
        {"key in a control that takes no focus", "open Ex_F_ControlesTeste\nkey F3 Resultado\n",
         "linha 2: Resultado não recebe o foco", ""},
        {"missing combo item", "open Ex_F_ControlesTeste\nset Tipo Leilão\n",
         "linha 2: Tipo não tem o item \"Leilão\" (tem: Varejo, Atacado, Exportação)", ""},
        {"bad date", "open Ex_F_ControlesTeste\nset Entrega 31/02/2026\n", "linha 2: data inválida (dd/mm/aaaa): 31/02/2026", ""},
        {"unknown key", "open Ex_F_ControlesTeste\nkey Hiper+X\n", "linha 2: modificador desconhecido: Hiper", ""},
        {"grid row out of range", "open Ex_F_ClientesTeste\ngrid DBGrid1 9 NOME\n", "linha 2: a grade DBGrid1 tem 3 linha(s)", ""},
        {"grid column not shown", "open Ex_F_ClientesTeste\ngrid DBGrid1 1 OBS\n",
         "linha 2: a grade DBGrid1 não mostra a coluna OBS (mostra: ID, NOME, VALOR, ATIVO)", ""},
        {"check on a column without check boxes", "open Ex_F_ClientesTeste\ncheck DBGrid1 1 NOME\n",
         "linha 2: a coluna NOME da grade DBGrid1 não é uma caixa de marcação", ""},
        {"expect", "open Ex_F_ControlesTeste\nexpect Resultado pronto\n",
         "linha 2: Resultado mostra \"\", esperado \"pronto\"", ""},
        {"unexpected message: answered with its default, the script stops",
         "open Ex_F_ControlesTeste\nclick B_Pergunta\ndump\n", "linha 2: mensagem sem resposta: Confirma o envio?",
         "unexpected:\tconfirmation\tConfirmação\tConfirma o envio?\n"},
        {"answer for another message", "open Ex_F_ControlesTeste\nanswer yes Excluir\nclick B_Pergunta\n",
         "linha 3: a mensagem \"Confirma o envio?\" não contém \"Excluir\" (resposta da linha 2)", ""},
        {"answer with a button the message lacks", "open Ex_F_ControlesTeste\nanswer retry\nclick B_Pergunta\n",
         "linha 3: a mensagem \"Confirma o envio?\" não tem o botão retry (resposta da linha 2)", ""},
        {"answer never used", "open Ex_F_ControlesTeste\nanswer yes\n", "linha 2: nenhuma mensagem recebeu a resposta yes", ""},
        {"login of a user without a password in the settings", "open Ex_F_ControlesTeste\nlogin visitante\nclick B_Login\n",
         "linha 2: a senha de VISITANTE não está nas configurações (DatabaseUsers/VISITANTE ou ERP_DATABASEUSERS_VISITANTE)", ""},
        {"file answer never used", "file x.xlsx\n", "linha 1: nenhum diálogo de arquivo recebeu esta resposta", ""},
        {"save dialog nobody answered", "open Ex_F_ClientesTeste\nclick B_Exportar\n",
         "linha 2: diálogo de arquivo sem resposta: ", "unexpected:\tfile\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandResult r = drive({}, QString::fromUtf8(c.script));
        // Status 1 is for a script that failed; a wrong command line gives 2, as the next test
        // shows.
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("erp-host: drive: ") + QString::fromUtf8(c.error))) << r.err.toStdString();
        // With an expected output the start is enough, since the text after it depends on the
        // dialog. Without one the output must be empty, which also shows that a dump placed after
        // the failing step did not run.
        if (*c.output) EXPECT_TRUE(r.out.startsWith(QString::fromUtf8(c.output))) << r.out.toStdString();
        else EXPECT_EQ(r.out, QString());
    }
}

// Tells two kinds of error apart: a command line without the database or the script gives status
// 2, and a script that can't be read gives 1.
TEST_F(Drive, ItNeedsADatabaseAndAScript) {
    EXPECT_EQ(run({"drive", "-"}).code, 2);
    EXPECT_EQ(run({"drive", "--db", db}).code, 2);
    const CommandResult missing = run({"drive", "--db", db, dir.filePath("nada.drive")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("não foi possível ler o script"))) << missing.err.toStdString();
}

}  // namespace

namespace {

using drivetest::DriveOrderList;

// The search, the ticks and the exports must not write to the orders. The number of orders without
// MERCADO is taken before and after the script and must be the same.
TEST_F(DriveOrderList, SearchTickAndBothExportsLeaveTheOrdersAsTheyWere) {
    const QString before = rows(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO WHERE MERCADO IS NULL"));
    const CommandResult r = drive(QStringLiteral("lista_pedidos.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("lista.xls"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("lista.xlsx"))));
    QFile xls(dir.filePath(QStringLiteral("lista.xls")));
    // Stops the test here if the file can't be opened, as the bytes read next would mean nothing.
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    // Looks at the content and not just the name: a file called lista.xls but written in another
    // format fails.
    EXPECT_EQ(xls.read(8).toHex(), "d0cf11e0a1b11ae1");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO WHERE MERCADO IS NULL")), before);
}

// Cancels and moves orders through the dialogs and then reads the outcome from the table. For the
// copy in company 2 the difference between its number and its key must be 0, so the test doesn't
// depend on the key the database happened to give it.
TEST_F(DriveOrderList, CancelAndMoveThroughTheirDialogs) {
    // Team orders are visible to the host's user; order 35 is tied to the router.
    ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_VEN.EQUIPE_VENDA_USUARIO SET VISUALIZA_PEDIDO_EQUIPE = 1 WHERE USERNAME = USER")).code, 0);
    // The row that ties order 35 to the router; it has to be there before the script tries that
    // order.
    ASSERT_EQ(sql(QStringLiteral("INSERT INTO TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
                                 "ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (1, 71, 35, 1)"))
                  .code,
              0);
    const CommandResult r = drive(QStringLiteral("cancela_mover.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
    // Order 30 was moved: state C, destination 2 and no reason. Order 36 was cancelled: state C
    // with reason 2. Orders 35 and 39 keep their states A and F, which shows that they were left
    // alone.
    EXPECT_EQ(rows(QStringLiteral("SELECT SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_MOTIVO_CANCELAMENTO M, "
                                  "CODIGO_EMPRESA_DESTINO D FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (30, 35, 36, 39) "
                                  "ORDER BY SEQUENCIAL_PEDIDO")),
              QStringLiteral("SEQUENCIAL_PEDIDO\tCODIGO_EMPRESA\tSITUACAO\tM\tD\n30\t1\tC\t\t2\n35\t1\tA\t\t\n36\t1\tC\t2\t\n"
                             "39\t1\tF\t\t\n"));
    // the copy in company 2: the one order there after the demo's (found by the demo's texts)
    EXPECT_EQ(rows(QStringLiteral("SELECT CODIGO_EMPRESA, SITUACAO, NUMERO_PEDIDO - SEQUENCIAL_PEDIDO N FROM TORQA_VEN.PEDIDO "
                                  "WHERE CODIGO_EMPRESA = 2 AND SEQUENCIAL_PEDIDO_ORIGEM IS NULL "
                                  "AND NVL(OBSERVACAO_PEDIDO, ' ') NOT LIKE 'Demonstração %'")),
              QStringLiteral("CODIGO_EMPRESA\tSITUACAO\tN\n2\tE\t0\n"));
}

// Goes through the print layouts in preview. The script checks what is on screen, and the test
// looks at the PDF saved from a preview and at the printed flag of the orders.
TEST_F(DriveOrderList, PrintFormLayoutsPreviewedAndMarkNothing) {
    const CommandResult r = drive(QStringLiteral("imprime_pedidos.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QLatin1String("unexpected:"))) << r.out.toStdString();
    // The text layout written to PDF from its preview.
    QFile pdf(dir.filePath(QStringLiteral("matricial.pdf")));
    // Also fails when the preview wrote no file at all.
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The header a PDF file begins with, so an empty file or plain text under this name is caught.
    EXPECT_EQ(pdf.read(5), "%PDF-");
    // Previews only: nothing is marked printed.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO WHERE IMPRESSO = 1")), QStringLiteral("N\n0\n"));
}

// Runs the stock screen under the three settings of FILTRO_DIGITACAO_PEDIDO over the same stock
// rows. The region rows and the team row hold different quantities, so the numbers shown tell
// which table was read.
TEST_F(DriveOrderList, StockScreenByRegionByTeamAndNeither) {
    // Parents go in before the rows that refer to them. Product 1 has 100 + 20 = 120 in region 5,
    // with 30 sold and 90 left. Product 2 has nulls there, which count as zero: 40, 0 and 40. Team
    // 1 has 60 + 5 = 65 of product 2, with 15 sold and 50 left.
    for (const char* s : {
             "INSERT INTO TORQA_VEN.DISPONIBILIDADE_VENDA (ID_DISPONIBILIDADE_VENDA, CODIGO_EMPRESA, DATA) VALUES (1, 1, TRUNC(SYSDATE))",
             "INSERT INTO TORQA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO, ID_DISPONIBILIDADE_VENDA, SEQUENCIAL_PRODUTO) VALUES (1, 1, 1)",
             "INSERT INTO TORQA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO, ID_DISPONIBILIDADE_VENDA, SEQUENCIAL_PRODUTO) VALUES (2, 1, 2)",
             "INSERT INTO TORQA_VEN.DISPONIBILIDADE_REGIAO (ID_DISPONIBILIDADE_PRODUTO, SEQUENCIAL_REGIAO_VENDA, QUANTIDADE_INICIAL, "
             "QUANTIDADE_REALOCADA, VENDIDO) VALUES (1, 5, 100, 20, 30)",
             "INSERT INTO TORQA_VEN.DISPONIBILIDADE_REGIAO (ID_DISPONIBILIDADE_PRODUTO, SEQUENCIAL_REGIAO_VENDA, QUANTIDADE_INICIAL, "
             "QUANTIDADE_REALOCADA, VENDIDO) VALUES (2, 5, 40, NULL, NULL)",
             "INSERT INTO TORQA_VEN.DISPONIBILIDADE_EQUIPE_VENDA (ID_DISPONIBILIDADE_PRODUTO, ID_EQUIPE_VENDA, QUANTIDADE_INICIAL, "
             "QUANTIDADE_REALOCADA, VENDIDO) VALUES (2, 1, 60, 5, 15)"})
        ASSERT_EQ(sql(QString::fromUtf8(s)).code, 0) << s;
    struct Caso {
        // An SQL literal, quotes included, because it is put into the UPDATE as it stands and NULL
        // must go in without quotes.
        const char* filtro;
        const char* script;  // empty: estoque.drive (by region 5)
        const char* linhas;  // the grid's rows in the dump
    };
    // The rows expected are the line number, the product, the quantity available, the quantity
    // sold and the balance. The last case expects none.
    const Caso casos[] = {
        {"'R'", "", "1\t001001-CARNE BOVINA CONGELADA - DIANTEIRO COM OSSO\t120\t30\t90\n"
                    "2\t001002-CONTRAFILÉ BOVINO RESFRIADO EMBALADO A VÁCUO\t40\t0\t40"},
        {"'E'",
         "open Ex_F_DigitacaoPedido\nset ComboCampo Equipe de Venda\nset Word_Search EQ01\nclick B_Pesquisa_Principal\n"
         "dump\nclick SpeedButton1\nexpect L_Status Página 1 de 1\nclose\nclose\n",
         "1\t001002-CONTRAFILÉ BOVINO RESFRIADO EMBALADO A VÁCUO\t65\t15\t50"},
        {"NULL", "open Ex_F_DigitacaoPedido\nclick B_Pesquisa_Principal\nexpect DBGrid1 0/0\nclick SpeedButton1\ndump\nclose\n",
         ""},
    };
    // The runs share one database and differ in the parameter, which is set before the host starts
    // so that the screen finds it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = %1 WHERE CODIGO_EMPRESA = 1")
                          .arg(QLatin1String(c.filtro)))
                      .code,
                  0);
        // The test on the first character picks between the text of the case and the script file.
        const CommandResult r = *c.script ? drive({}, QString::fromUtf8(c.script)) : drive(QStringLiteral("estoque.drive"));
        EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
        const QString linhas = QString::fromUtf8(c.linhas);
        QString grade = r.out;
        // The dump puts > before the current row. It is taken out so that the comparison doesn't
        // depend on where the cursor stands; the rows must still follow one another in the order
        // given.
        grade.replace(QLatin1Char('>'), QString());
        // An empty text is contained in any output, so a case without rows needs a check of its
        // own.
        if (!linhas.isEmpty()) {
            EXPECT_TRUE(grade.contains(linhas)) << r.out.toStdString();
        } else {
            // Neither: "&Imprime" shows no preview.
            EXPECT_FALSE(r.out.contains(QLatin1String("F_Preview"))) << r.out.toStdString();
        }
    }
}

}  // namespace

namespace {

// The load lists of the module on the demo company. The demo's orders carry no typist and most
// a sales team the host's user does not see; the list shows them all once they have a typist
// and no team.
class DriveLoadLists : public Drive {
protected:
    // Calls the setup of HostCommand directly and not that of Drive, because the database used
    // here is the demo company made by init-db. A failed assertion in it keeps the test body from
    // running.
    void SetUp() override {
        HostCommand::SetUp();
        // The scripts name demo orders and count them, so another number of orders would change
        // what they find.
        ASSERT_EQ(run({"init-db", db, "--demo", "--orders", "40"}).code, 0);
        // The first statement concerns the host's user alone. The second has no condition and so
        // changes all the orders.
        for (const char* s : {"UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 0, VISUALIZAR_PEDIDOS = 1 "
                              "WHERE USERNAME = USER",
                              "UPDATE TORQA_VEN.PEDIDO SET ID_EQUIPE_VENDA = NULL, USUARIO_DIGITACAO = 'VENDAS'"})
            ASSERT_EQ(sql(QString::fromLatin1(s)).code, 0) << s;
    }
};

// Fills a load list, takes orders off and releases it. The list is found by its remark, Doca 2,
// which the script enters, so its key needn't be known.
TEST_F(DriveLoadLists, AssignRemoveAndReleaseALoadList) {
    const CommandResult r = drive(QStringLiteral("romaneio.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // Turned into a standard string so that a failed comparison prints readable text.
    EXPECT_EQ(rows("SELECT COUNT(*) N, MIN(EXPEDIDO) E FROM TORQA_VEN.ROMANEIO WHERE OBSERVACOES = 'Doca 2'").toStdString(),
              "N\tE\n1\t1\n");
    // Seven orders with the lowest position 1 and the highest 7: the loading order starts at one
    // and has no position beyond the number of orders.
    EXPECT_EQ(rows("SELECT COUNT(*) N, MIN(ORDEM_CARREGAMENTO) A, MAX(ORDEM_CARREGAMENTO) B, MIN(SITUACAO_SEFAZ_EXPEDICAO) S "
                   "FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ROMANEIO R WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
                   "AND R.OBSERVACOES = 'Doca 2'")
                  .toStdString(),
              "N\tA\tB\tS\n7\t1\t7\tH\n");
}

// A round trip on the other load-list screen. The counts of lists and of free orders are taken
// before the script and must be the same after it.
TEST_F(DriveLoadLists, TheTwinScreenWithTheChoiceDialog) {
    // Set before the host starts, and without a condition, so it holds whichever company the
    // screen works for.
    ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1")).code, 0);
    const QString listas = rows("SELECT COUNT(*) N FROM TORQA_VEN.ROMANEIO");
    const QString livres = rows("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NULL");
    const CommandResult r = drive(QStringLiteral("romaneio_carregamento.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // Every order went on a new list and came off again; the emptied list went too.
    EXPECT_EQ(rows("SELECT COUNT(*) N FROM TORQA_VEN.ROMANEIO"), listas);
    EXPECT_EQ(rows("SELECT COUNT(*) N FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NULL"), livres);
}

// Releases a list whose customers could not be checked, with a second user confirming by login.
// The setup makes that user, gives both people the right and replaces the settings of the document
// service.
TEST_F(DriveLoadLists, ReleaseOfUncheckedCustomersWithASupervisorsLogin) {
    // The login needs a real database user, and the role can be granted once that user exists. The
    // employee row inserted below names CONFERENTE literally, so it has to be the same user as
    // kConferente.
    ASSERT_EQ(sql(QStringLiteral("CREATE USER %1 IDENTIFIED BY \"%2\"").arg(kConferente, kConferenteSenha)).code, 0);
    ASSERT_EQ(sql(QStringLiteral("GRANT TORQA_USER TO %1").arg(kConferente)).code, 0);
    // The settings of company 1 are deleted and then inserted, so one row is left whatever the
    // demo had put there. They point at the local machine, which keeps the run independent of an
    // outside service.
    for (const QString& s : {QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 1 WHERE USERNAME = USER"),
                             QStringLiteral("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, "
                                            "LIBERA_PEDIDO_SEM_SINTEGRA) VALUES (990, 'Conferente', 'CONFERENTE', 1)"),
                             QStringLiteral("DELETE FROM TORQA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
                             QStringLiteral("INSERT INTO TORQA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                                            "EDOC_USUARIO, EDOC_SENHA) VALUES (1, 'http://127.0.0.1', 9, 'G', 'u', 'p')")})
        ASSERT_EQ(sql(s).code, 0) << s.toStdString();
    const CommandResult r = drive(QStringLiteral("romaneio_liberacao.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // The failed check leaves one entry in the customer's history. It is found by how its text
    // begins, so the detail that follows may vary.
    EXPECT_EQ(rows("SELECT COUNT(*) N FROM TORQA_FIN.OCORRENCIA_CLIENTE WHERE HISTORICO LIKE 'Não foi possível%'").toStdString(),
              "N\n1\n");
    EXPECT_EQ(rows("SELECT COUNT(*) N, MIN(EXPEDIDO) E FROM TORQA_VEN.ROMANEIO WHERE OBSERVACOES = 'Liberado por supervisor'")
                  .toStdString(),
              "N\tE\n1\t1\n");
    // N marks the orders released without a check, where the ordinary release tested above leaves
    // H.
    EXPECT_EQ(rows("SELECT MIN(P.SITUACAO_SEFAZ_EXPEDICAO) S FROM TORQA_VEN.PEDIDO P, TORQA_VEN.ROMANEIO R "
                   "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND R.OBSERVACOES = 'Liberado por supervisor'")
                  .toStdString(),
              "S\nN\n");
}

}  // namespace

namespace {

using drivetest::DriveOrderDetail;

// Saves a remark on order 7 and answers No to closing it: the text must be stored while FECHADO
// stays 0.
TEST_F(DriveOrderDetail, AnObservationSavedAnsweringNoLeavesTheOrderOpen) {
    const CommandResult r = drive(QStringLiteral("detalhe_observacao.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(pedido(7, "FECHADO, OBSERVACAO_PEDIDO"), "FECHADO\tOBSERVACAO_PEDIDO\n0\tEntregar pela manhã, portão 3\n");
}

// Closes order 7 and opens it again, with a dump after each step, to compare which controls are
// locked in the two states.
TEST_F(DriveOrderDetail, CloseAndReopenShowCaptionsAndLocks) {
    const CommandResult r = drive(QStringLiteral("detalhe_fechar_reabrir.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // closed: only items, payment history and leaving; reopened: saving again, agent and client still locked
    const QStringList dumps = r.out.split(QStringLiteral("modal:\tF_DigitacaoPedidoDetalhe"));
    // Splitting at the form's line gives the output before the first dump and then one part for
    // each dump, so two dumps make three parts. The test stops on another number, since the parts
    // are used by index below.
    ASSERT_EQ(dumps.size(), 3) << r.out.toStdString();
    EXPECT_TRUE(dumps[1].contains(QStringLiteral("B_Grava\tTSpeedButton\tdisabled")));
    // The same button closes and reopens: on a closed order its caption is Reabrir, on an open one
    // Fechar.
    EXPECT_TRUE(dumps[1].contains(QStringLiteral("B_FecharPedido\tTSpeedButton\tenabled\tReabrir")));
    EXPECT_TRUE(dumps[1].contains(QStringLiteral("cxGridItens\tTDBGrid\tenabled")));
    EXPECT_TRUE(dumps[2].contains(QStringLiteral("B_Grava\tTSpeedButton\tenabled")));
    EXPECT_TRUE(dumps[2].contains(QStringLiteral("B_FecharPedido\tTSpeedButton\tenabled\tFechar")));
    EXPECT_TRUE(dumps[2].contains(QStringLiteral("DBEdit4\tTDBEdit\tdisabled")));
    // Reopening leaves a trace in the order: it is open again but marked to be validated once
    // more.
    EXPECT_EQ(pedido(7, "FECHADO, REVALIDAR_PEDIDO"), "FECHADO\tREVALIDAR_PEDIDO\n0\t1\n");
}

// Compares a closed order with an invoiced one. Saving is locked on both while the items and the
// way out stay usable.
TEST_F(DriveOrderDetail, ClosedAndInvoicedOrdersAreLocked) {
    const CommandResult r = drive(QStringLiteral("detalhe_bloqueados.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    const QStringList dumps = r.out.split(QStringLiteral("modal:\tF_DigitacaoPedidoDetalhe"));
    ASSERT_EQ(dumps.size(), 3) << r.out.toStdString();
    // Part 0 is what was printed before the first dump, so the two orders are in parts 1 and 2.
    for (int i : {1, 2}) {
        EXPECT_TRUE(dumps[i].contains(QStringLiteral("B_Grava\tTSpeedButton\tdisabled"))) << i;
        EXPECT_TRUE(dumps[i].contains(QStringLiteral("B_Sair\tTSpeedButton\tenabled"))) << i;
        EXPECT_TRUE(dumps[i].contains(QStringLiteral("cxGridItens\tTDBGrid\tenabled"))) << i;
    }
    // This tells the two apart: the button that would reopen the order is disabled once it has
    // been invoiced.
    EXPECT_TRUE(dumps[2].contains(QStringLiteral("B_FecharPedido\tTSpeedButton\tdisabled")));  // invoiced
    EXPECT_EQ(pedido(10, "FECHADO"), "FECHADO\n1\n");
}

// An order on a load list is closed by the save itself, without the question that other orders
// get.
TEST_F(DriveOrderDetail, AnOrderOnALoadListIsClosedOnSaving) {
    const CommandResult r = drive(QStringLiteral("detalhe_romaneio.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // The question must not even appear; the check below alone would also pass if it had been
    // asked and answered with Yes.
    EXPECT_FALSE(r.out.contains(QStringLiteral("Fechar o pedido?")));
    EXPECT_EQ(pedido(31, "FECHADO"), "FECHADO\n1\n");
}

// Tries two reasons for refusing an edit, one after the other in the same database. The expedited
// case goes first, because order 6 is then taken off its load list to leave approval as the
// remaining reason.
TEST_F(DriveOrderList, AlteraRefusesExpeditedAndApprovedOrdersToAUserWithoutTheRight) {
    // Both rights are taken away at once, so that neither refusal is lifted by the other right.
    ASSERT_EQ(sql(QStringLiteral("UPDATE TORQA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 0, ALTERA_PEDIDO_APROVADO = 0 "
                                 "WHERE USERNAME = USER"))
                  .code,
              0);
    CommandResult r = drive(QStringLiteral("lista_pedidos_altera.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    // order 6 off its load list and without expedited items, in a category that needs approval
    for (const char* s : {"UPDATE TORQA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_PEDIDO = 6",
                          "UPDATE TORQA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0, QUANTIDADE_EXPEDIDO = NULL, QUANTIDADE_PESO = NULL, "
                          "MODO_EMBARQUE = NULL WHERE SEQUENCIAL_PEDIDO = 6",
                          "UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = 'S'"})
        ASSERT_EQ(sql(QString::fromUtf8(s)).code, 0) << s;
    // The refusals are checked by the expectations in the scripts; here their exit status is
    // enough, since a failed expectation ends a script with 1.
    r = drive(QStringLiteral("lista_pedidos_altera_aprovado.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
}

// The script holds the expected result of each search and stops at the first that differs, so the
// status carries the whole outcome.
TEST_F(DriveOrderList, SearchByEachFieldAndPeriod) {
    const CommandResult r = drive(QStringLiteral("lista_pedidos_pesquisa.drive"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
}

}  // namespace

namespace {

// Takes a picture of the detail screen for order 6 and then calls the command without an order,
// which must be refused.
TEST_F(DriveOrderDetail, ScreenshotOfTheDetailOnADemoOrder) {
    // erp-host as users run it (its own process and module)
    const auto shot = [&](const QStringList& extra) {
        // Both calls share the screen and the database; what differs between them is passed in
        // extra.
        return host(QStringList{QStringLiteral("screenshot"), QStringLiteral("TF_DigitacaoPedidoDetalhe"), QStringLiteral("--db"), db} +
                    extra);
    };
    const QString png = dir.filePath(QStringLiteral("detalhe.png"));
    const CommandResult r = shot({QStringLiteral("--pedido"), QStringLiteral("6"), QStringLiteral("--out"), png});
    // Stops here when no picture was made, as the checks that follow would say nothing more.
    ASSERT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Imagem de F_DigitacaoPedidoDetalhe (TF_DigitacaoPedidoDetalhe) \"Detalhe Pedido\"")))
        << r.out.toStdString();
    // An image that can't be read has width 0, so the comparison below also fails for a missing or
    // broken file.
    const QImage image(png);
    EXPECT_GT(image.width(), 600);

    // This screen needs an order, so the call ends with status 1 and a message that names the
    // option left out.
    const CommandResult semPedido = shot({QStringLiteral("--out"), png});
    EXPECT_EQ(semPedido.code, 1);
    EXPECT_TRUE(semPedido.err.contains(QStringLiteral("--pedido"))) << semPedido.err.toStdString();
}

}  // namespace
