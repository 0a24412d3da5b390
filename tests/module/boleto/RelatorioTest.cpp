// The collection report as golden text: an empty collection, a return read, and a title that
// takes the report's optional lines.
#include "TituloFixture.h"

#include "module/boleto/Cobranca.h"
#include "platform/base/Exceptions.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace boleto;

namespace {

// BOLETO_GRAVAR_GOLDEN=1 rewrites the golden files from what the code gives (review the diff).
QString golden(const char* nome, const QString& atual) {
    QFile f(QStringLiteral(BOLETO_DADOS_DIR "/") + QLatin1String(nome));
    if (qEnvironmentVariableIsSet("BOLETO_GRAVAR_GOLDEN")) {
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(atual.toUtf8());
        return atual;
    }
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

// The report as the command prints it, for comparing with the golden files.
QString texto(const TCobranca& c) { return c.GerarRelatorio().join(u'\n') + u'\n'; }

TEST(Relatorio, EmptyCollectionIsNineLines) {
    TCobranca c;
    c.NomeArquivo = QStringLiteral("vazio.rem");
    c.NumeroArquivo = 3;
    c.DataArquivo = base::EncodeDate(2025, 6, 2) + 0.5;
    c.TipoMovimento = tmRemessaTeste;
    EXPECT_EQ(c.GerarRelatorio().size(), 9);
    EXPECT_EQ(texto(c), golden("relatorio-vazio.txt", texto(c)));
}

TEST(Relatorio, ReturnRead) {
    TCobranca c;
    c.NomeArquivo = QStringLiteral(BOLETO_DADOS_DIR "/retorno-341.ret");
    ASSERT_TRUE(c.LerRetorno());
    c.NomeArquivo = QStringLiteral("retorno-341.ret");
    EXPECT_EQ(texto(c), golden("relatorio-retorno-341.txt", texto(c)));
}

TEST(Relatorio, OptionalLinesOfATitle) {
    TCobranca c;
    c.NomeArquivo = QStringLiteral("titulos.rem");
    c.LayoutArquivo = laCNAB240;
    c.TipoMovimento = tmRemessa;
    TTitulo t = testes::TituloBase("341");
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    t.Cedente.Nome = QStringLiteral("Frigorífico Exemplo");
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000199");
    t.Sacado.Nome = QStringLiteral("Cliente");
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678909");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua A");
    t.Sacado.Endereco.Numero = QStringLiteral("10");
    t.Sacado.Endereco.Cidade = QStringLiteral("Goiânia");
    t.Sacado.Endereco.SetEstado(QStringLiteral("GO"));
    t.Sacado.Endereco.SetCEP(QStringLiteral("74000100"));
    t.TipoOcorrencia = toRetornoLiquidadoParcialmente;
    t.ValorDesconto = TCurrency::FromCents(1000);
    t.DataDesconto = base::EncodeDate(2025, 6, 20);
    t.ValorMoraJuros = TCurrency::FromCents(55);
    t.ValorDespesaCobranca = TCurrency::FromCents(250);
    t.ValorOutrosCreditos = TCurrency::FromCents(100);
    t.DataCredito = base::EncodeDate(2025, 7, 1);
    t.DataProtesto = base::EncodeDate(2025, 7, 10);
    t.Instrucoes = QStringList{QStringLiteral("Não receber após 30 dias"), QStringLiteral("Multa de 2%")};
    c.Titulos.Add(t);
    t.TipoOcorrencia = toRemessaBaixar;
    t.DataDesconto = 0;
    t.DataMoraJuros = base::EncodeDate(2025, 7, 1);
    t.DataCredito = 0;
    t.Instrucoes.clear();
    t.Sacado.TipoInscricao = tiOutro;
    c.Titulos.Add(t);
    EXPECT_EQ(texto(c), golden("relatorio-titulo.txt", texto(c)));

    // A party's bank without a class.
    c.Titulos[0].Sacado.ContaBancaria.Banco.SetCodigo(QStringLiteral("998"));
    try {
        c.GerarRelatorio();
        ADD_FAILURE();
    } catch (const base::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O banco 998 não está disponível"));
    }
}

}  // namespace
