// Spreadsheet and PDF exports: what the files hold (read back with unzip and poppler), the
// questions before replacing a file, the fixed success and failure texts, and the export
// screen.
#include "ReportsFixture.h"

#include "module/framework/C_Print_Form5.h"
#include "module/framework/U_RelatorioExportar.h"
#include "module/framework/U_TORQA_Exportacao.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Scripted.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

using namespace reportstest;

namespace {

using Celulas = std::map<std::string, std::string>;

// The cells of the first sheet by reference ("B2"): the number or the text.
Celulas celulas(const QString& arquivo) {
    Celulas out;
    QXmlStreamReader xml(Ferramenta("unzip", {"-p", arquivo, "xl/worksheets/sheet1.xml"}, "unzip"));
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"c") ref = xml.attributes().value("r").toString();
        else if (xml.name() == u"v" || xml.name() == u"t") out[ref.toStdString()] = xml.readElementText().toStdString();
    }
    return out;
}

QString folhas(const QString& arquivo) {
    return QString::fromUtf8(Ferramenta("unzip", {"-p", arquivo, "xl/workbook.xml"}, "unzip"));
}

QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& arquivo, const QByteArray& bytes) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QString kSucesso = QStringLiteral("Relatório exportado com sucesso");
const QString kSobrescrever = QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?");
const QString kConcluida = QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?");
const QString kErroGerar =
    QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.");

class Exportacao : public ::testing::Test {
protected:
    Exportacao()
        : pedidos({{"NUMERO", db::TFieldType::ftInteger},
                   {"CLIENTE"},
                   {"EMISSAO", db::TFieldType::ftDate},
                   {"VALOR", db::TFieldType::ftFloat}},
                  {{I(1001), T("Frigorífico Alfa"), D(base::EncodeDate(2024, 6, 10)), F(1234.5)},
                   {I(1002), T("Açougue Beta"), Variant(), F(99.5)}}) {}

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        dialogs.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        modal.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        pedidos.Open();
        pedidos.FieldByName("NUMERO")->DisplayLabel = QStringLiteral("Pedido");
        pedidos.FieldByName("EMISSAO")->DisplayLabel = QStringLiteral("Emissão");
        auto* titulo = relatorio.AddBand(report::TRBandType::rbTitle, 30);
        auto* l = titulo->Add<report::TRLabel>("Titulo");
        l->Caption = QStringLiteral("Relação de pedidos exportada");
        l->SetBounds(0, 0, 400, 20);
        services.openFile = [this](const QString& f) {
            abertos << f;
            if (falhaAoAbrir) throw base::Exception("no program");
        };
    }
    void TearDown() override {
        ui::Application()->FreeForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString arquivo(const QString& nome) const { return dir.filePath(nome); }

    QTemporaryDir dir;
    Linhas pedidos;
    report::TReport relatorio;
    ui::ScriptedDialogs dialogs;
    ui::ScriptedModalRunner modal;
    TF_Print_Form5 form;
    QStringList abertos;
    bool falhaAoAbrir = false;
    report::OutputServices services;
};

TEST_F(Exportacao, SpreadsheetOfEveryFieldThenOffersToOpenIt) {
    report::ScopedOutputServices s(services);
    const QString xlsx = arquivo("pedidos.xlsx");
    dialogs.Answer(ui::IDNO, kConcluida);
    form.exportar_excel2(&pedidos, xlsx);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].caption, ".:: Processo Concluído ::.");
    EXPECT_TRUE(abertos.isEmpty());

    EXPECT_TRUE(folhas(xlsx).contains("name=\"Relatório\""));
    const auto c = celulas(xlsx);
    const Celulas esperado = {
        {"A1", "Pedido"}, {"B1", "CLIENTE"}, {"C1", "Emissão"}, {"D1", "VALOR"},
        {"A2", "1001"},   {"B2", "Frigorífico Alfa"}, {"C2", std::to_string(int(base::EncodeDate(2024, 6, 10)))},
        {"D2", "1234.5"}, {"A3", "1002"}, {"B3", "Açougue Beta"}, {"D3", "99.5"}};
    EXPECT_EQ(c, esperado);  // the null date leaves C3 empty

    // Yes opens it with the desktop's program; when none can, the user is told.
    dialogs.Answer(ui::IDYES, kConcluida);
    form.exportar_excel2(&pedidos, xlsx);
    EXPECT_EQ(abertos, QStringList{xlsx});
    falhaAoAbrir = true;
    dialogs.Answer(ui::IDYES, kConcluida)
        .Answer(ui::IDOK, "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\nVerifique se algum destes "
                          "softwares estão instalado!");
    form.exportar_excel2(&pedidos, xlsx);
    EXPECT_EQ(dialogs.Messages().back().caption, ".:: Advertência ::.");
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Exportacao, AnEmptyQueryGivesTheHeaderRowOnly) {
    Linhas vazio({{"NUMERO", db::TFieldType::ftInteger}, {"CLIENTE"}}, {});
    dialogs.Answer(ui::IDNO, kConcluida);
    form.exportar_excel2(&vazio, arquivo("vazio.xlsx"));
    const Celulas esperado = {{"A1", "NUMERO"}, {"B1", "CLIENTE"}};
    EXPECT_EQ(celulas(arquivo("vazio.xlsx")), esperado);
}

TEST_F(Exportacao, AFailedSpreadsheetIsToldWithTheFixedText) {
    dialogs.Answer(ui::mrOk, kErroGerar);
    form.exportar_excel2(&pedidos, arquivo("nao/existe/pedidos.xlsx"));
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(dialogs.Messages()[0].type, ui::mtInformation);
}

// An ".xls" name goes to the XLS writer: a compound file (its contents are read back by the
// writer's own tests).
TEST_F(Exportacao, XlsNamesAreWrittenAsXls) {
    for (const char* nome : {"pedidos.xls", "PEDIDOS2.XLS"}) {
        SCOPED_TRACE(nome);
        dialogs.Answer(ui::IDNO, kConcluida);
        form.exportar_excel2(&pedidos, arquivo(nome));
        QFile f(arquivo(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.read(8).toHex(), "d0cf11e0a1b11ae1");
    }
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Exportacao, ReplacingAFileIsAskedFirst) {
    enum Rotina { Pdf, Planilha };
    struct Caso {
        const char* nome;
        Rotina rotina;
        bool existe;
        int resposta;  // to the question, when asked
        bool grava;
    };
    const Caso casos[] = {
        {"pdf, new file: no question", Pdf, false, 0, true},
        {"pdf, existing, No: nothing written", Pdf, true, ui::mrNo, false},
        {"pdf, existing, Yes: replaced", Pdf, true, ui::mrYes, true},
        {"spreadsheet, new file", Planilha, false, 0, true},
        {"spreadsheet, existing, No", Planilha, true, ui::mrNo, false},
        {"spreadsheet, existing, Yes", Planilha, true, ui::mrYes, true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString nome = arquivo(QStringLiteral("saida%1.%2").arg(++n).arg(c.rotina == Pdf ? "pdf" : "xlsx"));
        if (c.existe) grava(nome, "anterior");
        ui::ScriptedDialogs d;
        d.OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        if (c.existe) d.Answer(c.resposta, kSobrescrever);
        if (c.grava) d.Answer(ui::mrOk, kSucesso);
        if (c.rotina == Pdf) form.exportar_pdf(&relatorio, nome);
        else form.exportar_excel(&pedidos, nome, 2);
        EXPECT_EQ(d.Pending(), 0);
        if (c.existe) {
            EXPECT_EQ(d.Messages()[0].type, ui::mtWarning);
            EXPECT_EQ(d.Messages()[0].buttons, ui::mbYesNo);
        }
        const QByteArray bytes = conteudo(nome);
        if (!c.grava) EXPECT_EQ(bytes, "anterior");
        else EXPECT_TRUE(bytes.startsWith(c.rotina == Pdf ? "%PDF" : "PK")) << bytes.left(8).toStdString();
    }
    // The spreadsheet kept the first two fields only.
    const auto c = celulas(arquivo("saida4.xlsx"));
    EXPECT_EQ(c.at("B1"), "CLIENTE");
    EXPECT_EQ(c.count("C1"), 0u);
    // The PDF holds the report.
    EXPECT_TRUE(QString::fromUtf8(Ferramenta("pdftotext", {arquivo("saida1.pdf"), "-"}, "poppler-utils"))
                    .contains("Relação de pedidos exportada"));
}

// ---------------------------------------------------------------- the grid export

TEST_F(Exportacao, GridExportAsksForAnXlsxFile) {
    TelaGrade tela({{"NUMERO", db::TFieldType::ftInteger}, {"CLIENTE"}, {"INTERNO"}},
                   {{I(7), T("Cliente Sete"), T("oculto")}});
    tela.grid->AddColumn("CLIENTE", "Nome do cliente", 200);
    tela.grid->AddColumn("NUMERO", "Código", 60);
    tela.grid->AddColumn("INTERNO", "Interno", 60)->Visible = false;

    std::vector<TSaveDialogRequest> pedidosDialogo;
    QString resposta;
    ScopedSaveDialog salvar([&](QWidget*, const TSaveDialogRequest& r) {
        pedidosDialogo.push_back(r);
        return resposta;
    });

    // Cancelled: nothing.
    ExportaGridExcel(tela.grid);
    ASSERT_EQ(pedidosDialogo.size(), 1u);
    EXPECT_EQ(pedidosDialogo[0].Title, "Exportar dados do grid");
    EXPECT_EQ(pedidosDialogo[0].Filter, "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    EXPECT_EQ(pedidosDialogo[0].DefaultExt, "xlsx");
    EXPECT_TRUE(dialogs.Messages().empty());

    // Written with the extension in lower case, the grid's visible columns in its order.
    resposta = arquivo("Grade.XLSX");
    dialogs.Answer(ui::mrOk, "Exportação do grid concluída.");
    ExportaGridExcel(tela.grid);
    ASSERT_TRUE(QFile::exists(arquivo("Grade.xlsx")));
    const Celulas esperado = {
        {"A1", "Nome do cliente"}, {"B1", "Código"}, {"A2", "Cliente Sete"}, {"B2", "7"}};
    EXPECT_EQ(celulas(arquivo("Grade.xlsx")), esperado);

    // The file exists now: No gives up, Yes replaces it.
    resposta = arquivo("Grade.xlsx");
    dialogs.Answer(ui::mrNo, "Arquivo já existe. Deseja substituí-lo?");
    EXPECT_EQ(SelecionaArquivoExportacao(), "");
    EXPECT_EQ(dialogs.Messages().back().type, ui::mtConfirmation);
    dialogs.Answer(ui::mrYes, "Arquivo já existe. Deseja substituí-lo?");
    EXPECT_EQ(SelecionaArquivoExportacao(), resposta);

    // ".XLS" is written as XLS, in lower case.
    resposta = arquivo("Grade2.XLS");
    dialogs.Answer(ui::mrOk, "Exportação do grid concluída.");
    ExportaGridExcel(tela.grid);
    EXPECT_TRUE(QFile::exists(arquivo("Grade2.xls")));

    // Any other extension is refused.
    for (const char* nome : {"grade.csv", "grade"}) {
        SCOPED_TRACE(nome);
        resposta = arquivo(nome);
        try {
            ExportaGridExcel(tela.grid);
            ADD_FAILURE() << "no exception";
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), "Extensão de arquivo não suportada!");
        }
        EXPECT_FALSE(QFile::exists(resposta));
    }
    EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(Exportacao, AFilteredGridExportsOnlyTheRowsShown) {
    TelaGrade tela({{"NUMERO", db::TFieldType::ftInteger}, {"CLIENTE"}},
                   {{I(1), T("Alfa")}, {I(2), T("Beta")}, {I(3), T("Alfa")}, {I(4), T("Gama")}});
    ui::TColumn* cliente = tela.grid->AddColumn("CLIENTE", "Cliente", 200);
    tela.grid->AddColumn("NUMERO", "Pedido", 60);
    tela.dados.SetRecNo(4);
    tela.grid->SetColumnFilter(cliente, {"Alfa", "Gama"});

    QString resposta = arquivo("Filtrada.xlsx");
    ScopedSaveDialog salvar([&](QWidget*, const TSaveDialogRequest&) { return resposta; });
    dialogs.Answer(ui::mrOk, "Exportação do grid concluída.");
    ExportaGridExcel(tela.grid);
    const Celulas filtrada = {{"A1", "Cliente"}, {"B1", "Pedido"}, {"A2", "Alfa"}, {"B2", "1"},
                              {"A3", "Alfa"}, {"B3", "3"}, {"A4", "Gama"}, {"B4", "4"}};
    EXPECT_EQ(celulas(resposta), filtrada);
    EXPECT_EQ(tela.dados.RecNo(), 4);  // the user's record stays current

    // The filter removed: every row again.
    tela.grid->ClearFilters();
    resposta = arquivo("Inteira.xlsx");
    dialogs.Answer(ui::mrOk, "Exportação do grid concluída.");
    ExportaGridExcel(tela.grid);
    EXPECT_EQ(celulas(resposta).size(), 10u);
    EXPECT_EQ(celulas(resposta).at("A3"), "Beta");
    EXPECT_EQ(dialogs.Pending(), 0);
}

// ---------------------------------------------------------------- the export screen

TEST_F(Exportacao, TheExportScreenSavesASpreadsheetOrAPdf) {
    report::ScopedOutputServices s(services);
    const QString escolhido = arquivo("relatorio.xlsx");
    ScopedSaveDialog salvar([&](QWidget*, const TSaveDialogRequest& r) {
        EXPECT_EQ(r.DefaultExt, "xlsx");
        return escolhido;
    });
    modal.Expect("F_RelatorioExportar", [&](ui::TForm& f) {
        auto& tela = static_cast<TF_RelatorioExportar&>(f);
        EXPECT_EQ(tela.Caption(), "Exportar");
        EXPECT_EQ(tela.B_Localiza->Caption(), "&Salvar");
        EXPECT_FALSE(tela.b_detalhe->isVisible());
        EXPECT_FALSE(tela.b_imprime->isVisible());
        EXPECT_EQ(tela.cxComboFormaExportar->Text(), "Excel");
        EXPECT_EQ(tela.Q_Registro, &pedidos);
        EXPECT_EQ(tela.ppRelatorio, &relatorio);
        EXPECT_EQ(tela.NumeroTotalColunas, 3);

        // Without a path the user is told and taken there.
        dialogs.Answer(ui::mrOk, "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
        tela.B_Localiza->Click();
        EXPECT_EQ(tela.ActiveControl(), tela.caminho);

        tela.b_arquivo->Click();
        EXPECT_EQ(tela.caminho->Text(), escolhido);
        dialogs.Answer(ui::IDNO, kConcluida);
        tela.B_Localiza->Click();
        EXPECT_TRUE(QFile::exists(escolhido));

        // PDF: ".pdf" goes after the path as it is.
        tela.cxComboFormaExportar->SetItemIndex(1);
        dialogs.Answer(ui::mrOk, kSucesso);
        tela.B_Localiza->Click();
        EXPECT_TRUE(QFile::exists(escolhido + ".pdf"));
        EXPECT_EQ(tela.ModalResult(), ui::mrNone);  // it stays open
        tela.B_Sair->Click();
    });
    form.exportar_relatorio(&pedidos, &relatorio, 3);
    EXPECT_EQ(modal.Pending(), 0);
    EXPECT_EQ(dialogs.Pending(), 0);
}

}  // namespace
