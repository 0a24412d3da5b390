// The batch path against the reference: identical remittance bytes and bar codes on the
// benchmark's titles and on the cases that push a title to the reference path.
#include "ChecadorCnab.h"
#include "TituloFixture.h"

#include "bench/boleto/TitulosRemessa.h"
#include "module/boleto/ArquivoTexto.h"
#include "module/boleto/LoteTitulos.h"
#include "platform/base/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace boleto;

namespace {

QByteArray referencia(TCobranca& c, const QString& arquivo) {
    c.NomeArquivo = arquivo;
    EXPECT_TRUE(c.GerarRemessa());
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void preparar(TCobranca& c, TLayoutArquivo layout) {
    c.LayoutArquivo = layout;
    c.NumeroArquivo = 12;
    c.DataArquivo = base::EncodeDate(2025, 3, 4) + 0.25;
    c.TipoMovimento = tmRemessa;
}

TEST(Lote, SameBytesAndCodesAsTheReferenceOnTheBenchmarkTitles) {
    QTemporaryDir dir;
    const std::pair<const char*, TLayoutArquivo> casos[] = {{"341", laCNAB400}, {"653", laCNAB400}, {"104", laCNAB240}};
    for (const auto& [banco, layout] : casos) {
        SCOPED_TRACE(banco);
        TCobranca c;
        preparar(c, layout);
        bench::CriarTitulosRemessa(c.Titulos, banco, 2000);
        const QByteArray esperado = referencia(c, dir.filePath(QStringLiteral("ref.rem")));
        const TLoteTitulos lote(c.Titulos);
        QByteArray lido;
        ASSERT_TRUE(RemessaLote(c, lote, lido));
        EXPECT_EQ(lido, esperado);
        for (const auto& p : checador::ChecarRemessa(lido.toStdString())) ADD_FAILURE() << p;

        QByteArray codigos;
        ASSERT_TRUE(CodigosBarrasLote(lote, codigos));
        ASSERT_EQ(codigos.size(), 44 * c.Titulos.Count());
        for (int i = 0; i < c.Titulos.Count(); ++i)
            ASSERT_EQ(QString::fromLatin1(codigos.mid(44 * i, 44)), c.Titulos[i].CodigoBarra().Codigo) << i;
    }
}

TEST(Lote, TitlesOutsideThePlainCasesTakeTheReferencePathWithTheSameResult) {
    struct Caso {
        const char* nome;
        const char* banco;
        TLayoutArquivo layout;
        void (*mexe)(TTitulo&);
        bool loteServe;  // the batch path writes it itself
    };
    const Caso casos[] = {
        {"accents, blanks and cut texts", "341", laCNAB400,
         [](TTitulo& t) {
             t.Sacado.Nome = QStringLiteral("  Jõão   d'Ávila & Cia. — Comércio de Carnes e Derivados Ltda  ");
             t.SeuNumero = QStringLiteral(" 12 34 ");
             t.Sacado.Endereco.SetCEP(QStringLiteral("7400"));
         },
         true},
        {"no due date, no discount date", "341", laCNAB400,
         [](TTitulo& t) {
             t.DataVencimento = 0;
             t.DataDesconto = 0;
         },
         true},
        {"interest of a fraction of a cent", "104", laCNAB240,
         [](TTitulo& t) { t.ValorMoraJuros = TCurrency::FromUnits(49); }, false},
        {"instruction without code", "341", laCNAB400,
         [](TTitulo& t) { t.TipoOcorrencia = toRemessaConcederDesconto; }, false},
        {"own number of 12 digits", "104", laCNAB240,
         [](TTitulo& t) { t.NossoNumero = QStringLiteral("123456789012"); }, false},
        {"protest 100 days after", "104", laCNAB240,
         [](TTitulo& t) { t.DataProtesto = t.DataVencimento + 100; }, false},
        {"negative rebate", "653", laCNAB400,
         [](TTitulo& t) { t.ValorAbatimento = TCurrency::FromCents(-5); }, false},
        {"account with a letter", "104", laCNAB240,
         [](TTitulo& t) { t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("12A45"); }, false},
        {"title of another bank", "341", laCNAB400,
         [](TTitulo& t) { t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237")); }, false},
    };
    QTemporaryDir dir;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TCobranca ref, lote;
        for (TCobranca* c : {&ref, &lote}) {
            preparar(*c, k.layout);
            bench::CriarTitulosRemessa(c->Titulos, k.banco, 3);
            k.mexe(c->Titulos[1]);
        }
        ref.NomeArquivo = dir.filePath(QStringLiteral("ref.rem"));
        lote.NomeArquivo = dir.filePath(QStringLiteral("lote.rem"));
        QString erroRef, erroLote;
        try {
            ref.GerarRemessa();
        } catch (const base::Exception& e) {
            erroRef = e.Message();
        }
        try {
            GerarRemessaLote(lote);
        } catch (const base::Exception& e) {
            erroLote = e.Message();
        }
        EXPECT_EQ(erroLote, erroRef);
        EXPECT_EQ(QFile::exists(lote.NomeArquivo), erroRef.isEmpty());
        if (erroRef.isEmpty()) {
            QFile a(ref.NomeArquivo), b(lote.NomeArquivo);
            ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            EXPECT_EQ(b.readAll(), a.readAll());
        }
        QByteArray bytes;
        EXPECT_EQ(RemessaLote(lote, TLoteTitulos(lote.Titulos), bytes), k.loteServe);
        QFile::remove(ref.NomeArquivo);
        QFile::remove(lote.NomeArquivo);
    }
}

}  // namespace

namespace {

// A CNAB240 batch numbers its records in five digits: 50,000 titles would need 100,000, and
// a cut number would make a corrupt file. Both paths refuse it, naming the field.
TEST(Lote, ACnab240FileOfMoreRecordsThanItsSequenceHoldsIsRefused) {
    QTemporaryDir dir;
    TCobranca c;
    preparar(c, laCNAB240);
    bench::CriarTitulosRemessa(c.Titulos, "104", 50000);
    c.NomeArquivo = dir.filePath(QStringLiteral("grande.rem"));
    QByteArray bytes;
    EXPECT_FALSE(RemessaLote(c, TLoteTitulos(c.Titulos), bytes));
    try {
        GerarRemessaLote(c);
        ADD_FAILURE() << "sem erro";
    } catch (const base::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("O valor \"100000\" não cabe no campo Sequencia (posições 9-13, 5 posições)")))
            << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(c.NomeArquivo));
}

}  // namespace
