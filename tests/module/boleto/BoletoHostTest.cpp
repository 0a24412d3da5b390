// The built erp-host running `boleto remessa` and `boleto retorno` through the loaded module,
// on the sample title lists and return files kept beside this test (dados/).
#include "ChecadorCnab.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct Saida {
    int status;
    QString out, err;
};

class BoletoHost : public ::testing::Test {
protected:
    QTemporaryDir dir;

    static QString dados(const char* nome) { return QStringLiteral(BOLETO_DADOS_DIR "/") + QLatin1String(nome); }

    Saida rodar(QStringList args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ERP_MODULE_PATH"), QStringLiteral(ERP_MODULE_FILE));
        env.insert(QStringLiteral("ERP_SETTINGS_FILE"), dir.filePath(QStringLiteral("settings.ini")));
        env.remove(QStringLiteral("DISPLAY"));
        p.setProcessEnvironment(env);
        args.prepend(QStringLiteral("boleto"));
        p.start(QStringLiteral(ERP_HOST_PATH), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    std::string ler(const QString& caminho) {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return f.readAll().toStdString();
    }
};

TEST_F(BoletoHost, RemessaWritesACheckedFileOfEachLayout) {
    struct Caso {
        const char* titulos;
        QStringList extra;
        int registros;
        const char* marca;
    };
    const Caso casos[] = {
        {"titulos-341.json", {}, 4, "341BANCO ITAU S.A.020625"},
        {"titulos-104.json", {QStringLiteral("--layout"), QStringLiteral("cnab240"), QStringLiteral("--teste")}, 8,
         "REMESSA-TESTE"},
        {"titulos-104.json", {QStringLiteral("--layout"), QStringLiteral("cnab400")}, 4, "104C ECON FEDERAL"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.titulos);
        const QString arquivo = dir.filePath(QStringLiteral("remessa.rem"));
        QStringList args{QStringLiteral("remessa"), QStringLiteral("--titles"), dados(k.titulos), QStringLiteral("--out"),
                         arquivo, QStringLiteral("--data"), QStringLiteral("02/06/2025"), QStringLiteral("--numero"),
                         QStringLiteral("42")};
        args += k.extra;
        const Saida s = rodar(args);
        ASSERT_EQ(s.status, 0) << s.err.toStdString();
        EXPECT_TRUE(s.out.contains(QStringLiteral("%1 registros, 2 títulos gravados em %2").arg(k.registros).arg(arquivo)))
            << s.out.toStdString();
        const std::string bytes = ler(arquivo);
        EXPECT_NE(bytes.find(k.marca), std::string::npos);
        for (const auto& p : checador::ChecarRemessa(bytes)) ADD_FAILURE() << p;
    }
}

TEST_F(BoletoHost, RemessaRefusesBadInputAndWritesNothing) {
    QFile lista(dir.filePath(QStringLiteral("lista.json")));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
    lista.write(R"([{"Cedente": {"ContaBancaria": {"Banco": {"Codigo": "341"}}}, "NossoNumero": "1",
                     "DataVencimento": "2025-06-30", "ValorDocumento": "10.00", "Valor": "1"}])");
    lista.close();
    const QString arquivo = dir.filePath(QStringLiteral("remessa.rem"));
    Saida s = rodar({QStringLiteral("remessa"), QStringLiteral("--titles"), lista.fileName(), QStringLiteral("--out"), arquivo});
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(s.err.contains(QStringLiteral("título 1: Valor: chave desconhecida"))) << s.err.toStdString();
    EXPECT_FALSE(QFile::exists(arquivo));

    s = rodar({QStringLiteral("remessa"), QStringLiteral("--titles"), dados("titulos-341.json"), QStringLiteral("--out"),
               arquivo, QStringLiteral("--layout"), QStringLiteral("cnab300")});
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(s.err.contains(QStringLiteral("layout desconhecido \"cnab300\""))) << s.err.toStdString();
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(BoletoHost, RetornoPrintsTheCollectionAsJson) {
    const Saida s = rodar({QStringLiteral("retorno"), dados("retorno-104-cnab240.ret")});
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    const auto j = nlohmann::json::parse(s.out.toStdString());
    EXPECT_EQ(j["LayoutArquivo"], "laCNAB240");
    EXPECT_EQ(j["NumeroArquivo"], 42);
    ASSERT_EQ(j["Titulos"].size(), 2u);
    EXPECT_EQ(j["Titulos"][0]["NossoNumero"], "0000001001");
    EXPECT_EQ(j["Titulos"][0]["TipoOcorrencia"], "toRetornoLiquidado");
    EXPECT_EQ(j["Titulos"][0]["DataCredito"], "2025-06-28");
    EXPECT_EQ(j["Titulos"][0]["ValorDocumento"], "1234.56");
    EXPECT_EQ(j["Titulos"][1]["TipoOcorrencia"], "toRetornoRegistroConfirmado");
    EXPECT_FALSE(j["Titulos"][1].contains("DataCredito"));
}

TEST_F(BoletoHost, RetornoOfDamagedFilesNamesTheLine) {
    const std::pair<const char*, const char*> casos[] = {
        {"retorno-341-data-invalida.ret", "Linha 2, posições 296-301 (DataCredito): \"310225\" não é uma data válida"},
        {"retorno-341-linha-curta.ret", "Linha 3: registro de 390 bytes, o layout tem registros de 400 bytes"},
        {"retorno-104-u-sem-t.ret", "Linha 3: segmento U sem o segmento T do seu título logo antes dele"},
        {"nao-existe.ret", "não foi localizado"},
    };
    for (const auto& [arquivo, mensagem] : casos) {
        SCOPED_TRACE(arquivo);
        const Saida s = rodar({QStringLiteral("retorno"), dados(arquivo)});
        EXPECT_EQ(s.status, 1);
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(mensagem))) << s.err.toStdString();
        EXPECT_TRUE(s.out.isEmpty());
    }
}

}  // namespace

namespace {

TEST_F(BoletoHost, RetornoWithRelatorioPrintsTheReport) {
    const Saida s = rodar({QStringLiteral("retorno"), dados("retorno-341.ret"), QStringLiteral("--relatorio")});
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    QFile golden(dados("relatorio-retorno-341.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The golden report names the file without its directory.
    QString esperado = QString::fromUtf8(golden.readAll());
    esperado.replace(QStringLiteral("Nome do arquivo  : retorno-341.ret"),
                     QStringLiteral("Nome do arquivo  : ") + dados("retorno-341.ret"));
    EXPECT_EQ(s.out, esperado);
}

}  // namespace

namespace {

TEST_F(BoletoHost, PdfWritesTheSlipAndItsPictures) {
    const QString imagem = dir.filePath(QStringLiteral("boleto.png"));
    const QString ficha = dir.filePath(QStringLiteral("ficha.png"));
    const Saida s = rodar({QStringLiteral("pdf"), QStringLiteral("--title"), dados("titulo-341.json"), QStringLiteral("--imagem"),
                           imagem, QStringLiteral("--ficha"), ficha});
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    const QString pdf = s.out.trimmed();
    EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(QStringLiteral("Tit1001NF501"))) << pdf.toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    f.close();
    QFile::remove(pdf);
    EXPECT_EQ(QImage(imagem).size(), QSize(794, 1123));
    EXPECT_EQ(QImage(ficha).size(), QSize(794, 743));

    const Saida ruim = rodar({QStringLiteral("pdf"), QStringLiteral("--title"), dados("titulos-341.json")});
    EXPECT_EQ(ruim.status, 1);
    EXPECT_TRUE(ruim.err.contains(QStringLiteral("título: esperado um objeto"))) << ruim.err.toStdString();
}

}  // namespace
