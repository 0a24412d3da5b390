// The standard slip: golden prepared pages (the engine's page items as canonical text) for the
// branches that change a page, the bars read back by a decoder, the PDF and the pictures.
#include "TituloFixture.h"

#include "module/boleto/Cobranca.h"
#include "module/boleto/FormularioBoleto.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/report/Output.h"
#include "platform/report/Pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace boleto;
using namespace report;

namespace {

QString n1(double v) { return QString::number(qRound(v * 10) / 10.0); }
QString caixa(const QRectF& r) { return n1(r.x()) + u',' + n1(r.y()) + u',' + n1(r.width()) + u',' + n1(r.height()); }

// Every page item in drawing order, one line each.
QString canonico(const PreparedReport& r) {
    QString s;
    for (size_t p = 0; p < r.pages.size(); ++p) {
        s += QStringLiteral("== page %1\n").arg(p + 1);
        for (const PageItem& item : r.pages[p].items) {
            if (const auto* t = std::get_if<TextItem>(&item))
                s += QStringLiteral("T %1 %2 %3%4 %5 |%6|\n")
                         .arg(t->name, caixa(t->box), n1(t->font.Size), t->font.Bold ? QStringLiteral("b") : QString())
                         .arg(int(t->alignment))
                         .arg(t->text);
            else if (const auto* l = std::get_if<LineItem>(&item))
                s += QStringLiteral("L %1 %2,%3-%4,%5 %6\n")
                         .arg(l->name, n1(l->from.x()), n1(l->from.y()), n1(l->to.x()), n1(l->to.y()))
                         .arg(int(l->style));
            else if (const auto* sh = std::get_if<ShapeItem>(&item))
                s += QStringLiteral("S %1 %2 %3 %4\n").arg(sh->name, caixa(sh->box)).arg(int(sh->kind)).arg(int(sh->penStyle));
            else if (const auto* i = std::get_if<ImageItem>(&item))
                s += QStringLiteral("I %1 %2 %3x%4\n").arg(i->name, caixa(i->target)).arg(i->image.width()).arg(i->image.height());
            else if (const auto* b = std::get_if<BarcodeItem>(&item))
                s += QStringLiteral("B %1 %2 %3 bars=%4\n").arg(b->name, caixa(b->box), b->data).arg(b->bars.size());
        }
    }
    return s;
}

// BOLETO_GRAVAR_GOLDEN=1 rewrites the golden files from what the code gives (review the diff).
QString golden(const QString& nome, const QString& atual) {
    QFile f(QStringLiteral(BOLETO_DADOS_DIR "/boletos/") + nome + QStringLiteral(".txt"));
    if (qEnvironmentVariableIsSet("BOLETO_GRAVAR_GOLDEN")) {
        QDir().mkpath(QFileInfo(f).path());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(atual.toUtf8());
        return atual;
    }
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return QString::fromUtf8(f.readAll());
}

TTitulo tituloSlip(const char* banco) {
    TTitulo t = testes::TituloBase(banco);
    t.Cedente.Nome = QStringLiteral("Frigorífico Exemplo Ltda");
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000199");
    t.NumeroDocumento = QStringLiteral("NF-501");
    t.DataDocumento = base::EncodeDate(2025, 6, 1);
    t.EspecieDocumento = edDuplicataMercantil;
    t.Sacado.Nome = QStringLiteral("Açougue Central");
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("98765432000110");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
    t.Sacado.Endereco.Numero = QStringLiteral("12");
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    t.Sacado.Endereco.Cidade = QStringLiteral("Goiânia");
    t.Sacado.Endereco.SetEstado(QStringLiteral("GO"));
    t.Sacado.Endereco.SetCEP(QStringLiteral("74000100"));
    t.Instrucoes = QStringList{QStringLiteral("Não receber após 30 dias")};
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.ValorDesconto = TCurrency::FromCents(500);
    t.DescontoAbatimento = TCurrency::FromCents(500);
    return t;
}

struct Slip : ::testing::Test {
    base::PinnedClock relogio{base::EncodeDate(2025, 6, 2) + 0.5};
};

TEST_F(Slip, GoldenPagesOfTheBranchesThatChangeAPage) {
    struct Caso {
        const char* nome;
        const char* banco;
        void (*mexe)(TTitulo&);
        TModeloBoleto modelo = TModeloBoleto::Padrao;
    };
    const Caso casos[] = {
        {"021", "021",
         [](TTitulo& t) {
             t.ImprimeFichaRegistro = tSim;
             t.Cedente.EnderecoCedente = QStringLiteral("Rodovia GO-060, km 12 - Trindade/GO");
         },
         TModeloBoleto::Banco021},
        {"104", "104",
         [](TTitulo& t) {
             t.NossoNumero = QStringLiteral("14000000000012345");
             t.Cedente.ContaBancaria.BoletoResponsabilidade = QStringLiteral("S");
             t.ImprimeFichaRegistro = tSim;
         },
         TModeloBoleto::Banco104},
        {"104-outro-banco", "237", [](TTitulo&) {}, TModeloBoleto::Banco104},
        {"399-sem-registro", "399",
         [](TTitulo& t) {
             t.CobrancaRegistrada = 0;
             t.Parcela = QStringLiteral("001/003");
             t.ImprimeComprovanteEntrega = aSim;
             t.Cedente.Endereco.Rua = QStringLiteral("Rodovia GO-060, km 12");
             t.Cedente.Endereco.Complemento = QStringLiteral("74000-000 Trindade GO");
         },
         TModeloBoleto::SemRegistro},
        {"033-sem-registro-form", "033", [](TTitulo& t) { t.ImprimeFichaRegistro = tSim; }, TModeloBoleto::SemRegistro},
        {"341", "341", [](TTitulo&) {}},
        {"341-sem-registro", "341", [](TTitulo& t) { t.CobrancaRegistrada = 0; }},
        {"033-rcr", "033", [](TTitulo& t) { t.Carteira = QStringLiteral("101"); }},
        {"399-registrado", "399", [](TTitulo& t) { t.Cedente.CodigoCedente = QStringLiteral("1122334"); }},
        {"275-avalista-endereco-linha", "275",
         [](TTitulo& t) {
             t.SacadoAvalista.Nome = QStringLiteral("Garantidora S.A.");
             t.SacadoAvalista.NumeroCPFCGC = QStringLiteral("11222333000181");
             t.Cedente.EnderecoCedente = QStringLiteral("Rodovia GO-060, km 12 - Trindade/GO");
             t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
             t.Sacado.TipoInscricao = tiPessoaFisica;
             t.Sacado.NumeroCPFCGC = QStringLiteral("12345678909");
         }},
        {"341-todas-as-partes", "341",
         [](TTitulo& t) {
             t.ImprimeComprovanteEntrega = aSim;
             t.ImprimeFichaRegistro = tSim;
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TTitulo t = tituloSlip(k.banco);
        k.mexe(t);
        TBoleto f(k.modelo);
        t.PreencherBoleto(f);
        const QString atual = canonico(f.Prepare());
        EXPECT_EQ(atual, golden(QString::fromLatin1(k.nome), atual));
    }
}

TEST_F(Slip, EveryValueFieldIsWrittenAndTheDesignTextsNeverPrint) {
    TTitulo t = tituloSlip("341");
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    TBoleto f;
    t.PreencherBoleto(f);
    const PreparedReport& r = f.Prepare();
    ASSERT_EQ(r.pages.size(), 2u);  // the compensation slip does not fit and moves whole
    for (const auto& p : r.pages)
        for (const QString& s : p.texts()) {
            EXPECT_FALSE(s.contains(QStringLiteral("Pagável preferencialmente em qualquer agência até")));
            EXPECT_FALSE(s.contains(QStringLiteral("responsabilidade do beneficiário.)")) &&
                         s.contains(QStringLiteral("Sacador")));
        }
    EXPECT_NE(r.pages[1].textOf(QStringLiteral("txtLinhaDigitavel3")), nullptr);
    EXPECT_EQ(r.pages[0].textOf(QStringLiteral("txtLinhaDigitavel3")), nullptr);
}

// Interleaved 2 of 5 read back from the bars' widths: start (4 narrow), pairs of digits
// (5 bars for the first, the 5 spaces between them for the second), stop.
QString decodificar(const std::vector<QRectF>& barras) {
    std::vector<double> larguras;  // bar, space, bar, space ...
    for (size_t i = 0; i < barras.size(); ++i) {
        larguras.push_back(barras[i].width());
        if (i + 1 < barras.size()) larguras.push_back(barras[i + 1].left() - barras[i].right());
    }
    const double estreita = *std::min_element(larguras.begin(), larguras.end());
    static const char* const kPadroes[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                             "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};
    const auto digito = [&](const std::string& p) {
        for (int d = 0; d < 10; ++d)
            if (p == kPadroes[d]) return QChar(u'0' + d);
        return QChar(u'?');
    };
    QString r;
    for (size_t i = 4; i + 10 <= larguras.size() - 3; i += 10) {
        std::string a, b;
        for (int k = 0; k < 5; ++k) {
            a += larguras[i + 2 * k] > estreita * 1.5 ? 'w' : 'n';
            b += larguras[i + 2 * k + 1] > estreita * 1.5 ? 'w' : 'n';
        }
        r += digito(a);
        r += digito(b);
    }
    return r;
}

TEST_F(Slip, BarsReadBackGiveTheCodeAndMatchThePrintedLine) {
    for (const char* banco : {"341", "237", "104", "001"}) {
        SCOPED_TRACE(banco);
        TTitulo t = tituloSlip(banco);
        TBoleto f;
        t.PreencherBoleto(f);
        const PreparedReport& r = f.Prepare();
        const BarcodeItem* barras = nullptr;
        for (const BarcodeItem* b : r.pages[0].itemsOf<BarcodeItem>()) barras = b;
        ASSERT_NE(barras, nullptr);
        const QString codigo = decodificar(barras->bars);
        EXPECT_EQ(codigo, t.CodigoBarra().Codigo);
        EXPECT_EQ(barras->box, QRectF(MmToUnits(10), barras->box.top(), 415, 49));
        // The printed line holds the code's digits in the interbank order.
        QString linha = r.pages[0].textOf(QStringLiteral("txtLinhaDigitavel3"))->text;
        linha.remove(QRegularExpression(QStringLiteral("\\D")));
        ASSERT_EQ(linha.size(), 47);
        EXPECT_EQ(linha.mid(0, 4) + linha.mid(4, 5), codigo.mid(0, 4) + codigo.mid(19, 5));
        EXPECT_EQ(linha.mid(10, 10), codigo.mid(24, 10));
        EXPECT_EQ(linha.mid(21, 10), codigo.mid(34, 10));
        EXPECT_EQ(linha.mid(32, 15), codigo.mid(4, 15));
    }
}

TEST_F(Slip, OwnNumberBlankOrZeroIsRefusedBeforeAnythingIsWritten) {
    for (const char* nn : {"", "0000"}) {
        TTitulo t = tituloSlip("341");
        t.NossoNumero = QString::fromLatin1(nn);
        TBoleto f;
        try {
            t.PreencherBoleto(f);
            ADD_FAILURE();
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nosso Número em branco ou Inválido (%1)!").arg(QLatin1String(nn)));
        }
        EXPECT_EQ(f.Rotulo(QStringLiteral("txtNomeBanco"))->Caption, QString());
    }
}

int paginasPdf(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString pdf = QString::fromLatin1(f.readAll());
    return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

TEST_F(Slip, PdfGoesToAPrivateFileOfItsOwnWithTheSlipsInstructions) {
    TTitulo t = tituloSlip("341");
    t.NumeroDocumento = QStringLiteral("../../etc/x y");
    QStringList instrucoes{QStringLiteral("antiga")};
    const QString a = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), instrucoes);
    const QString b = t.GerarPDF(QString(), QStringLiteral("A"), instrucoes);  // same second
    EXPECT_NE(a, b);
    const QFileInfo fa(a);
    EXPECT_EQ(fa.fileName(), QStringLiteral("Tit12345678etcxy02062025120000.pdf"));
    EXPECT_EQ(QFileInfo(b).fileName(), QStringLiteral("Tit12345678etcxy02062025120000-1.pdf"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(a).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(fa.path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(paginasPdf(a), 1);
    EXPECT_EQ(instrucoes, QStringList({QStringLiteral("Conceder desconto de R$ 5,00"), QStringLiteral("Não receber após 30 dias")}));
    QFile::remove(a);
    QFile::remove(b);

    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    const QString c = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), instrucoes);
    EXPECT_EQ(paginasPdf(c), 2);
    QFile::remove(c);
}

TEST_F(Slip, PicturesOfTheSlipAndOfItsCompensationPart) {
    TTitulo t = tituloSlip("341");
    const QImage boleto = t.ImagemBoleto();
    EXPECT_EQ(boleto.size(), QSize(794, 1123));
    EXPECT_EQ(boleto.format(), QImage::Format_Mono);

    // Cut five units above the compensation slip: 720 with only the registration slip on.
    struct Caso {
        TImprimeComprovanteEntrega e;
        TImprimeFichaRegistro f;
        int altura;
    };
    const Caso casos[] = {{aNao, tSim, 404}, {aNao, tNao, 743}, {aSim, tNao, 556}, {aSim, tSim, 1123 - 14 + 1}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.altura);
        t.ImprimeComprovanteEntrega = k.e;
        t.ImprimeFichaRegistro = k.f;
        const QImage ficha = t.ImagemFichaCompensacao();
        EXPECT_EQ(ficha.width(), 794);
        EXPECT_EQ(ficha.height(), k.altura);
    }
}

}  // namespace

namespace {

// The output operations through recording report services: the form chosen by bank and
// registration, and "I"/"V" printing or previewing besides writing the file.
TEST_F(Slip, OutputChoosesTheFormAndPrintsOrPreviews) {
    std::vector<QStringList> impressos;
    int previews = 0;
    report::OutputServices s;
    s.print = [&](const PreparedReport& r, QPrinter&, int, int) {
        QStringList textos;
        for (const auto& p : r.pages) textos += p.texts();
        impressos.push_back(textos);
    };
    s.runPreview = [&](QDialog&) { ++previews; };
    report::ScopedOutputServices servicos(s);

    struct Caso {
        const char* banco;
        int registrada;
        const char* marca;  // a text only that form prints
    };
    const Caso casos[] = {{"104", 1, "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)"},
                          {"021", 1, "CHAVE ASBACE: "},
                          {"399", 0, "CNR - COBRANÇA NÃO REGISTRADA"},
                          {"399", 1, "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.banco) + "/" + std::to_string(k.registrada));
        TTitulo t = tituloSlip(k.banco);
        t.CobrancaRegistrada = k.registrada;
        impressos.clear();
        t.Imprimir();
        ASSERT_EQ(impressos.size(), 1u);
        EXPECT_TRUE(std::any_of(impressos[0].begin(), impressos[0].end(),
                                [&](const QString& x) { return x.startsWith(QString::fromUtf8(k.marca)); }));
    }

    TTitulo t = tituloSlip("341");
    QStringList instrucoes;
    impressos.clear();
    const QString a = t.GerarPDF(QStringLiteral("Imprimir"), QStringLiteral("A"), instrucoes);
    EXPECT_EQ(impressos.size(), 1u);
    const QString b = t.GerarPDF(QStringLiteral("Visualizar"), QStringLiteral("A"), instrucoes);
    EXPECT_EQ(previews, 1);
    const QString c = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), instrucoes);
    EXPECT_EQ(impressos.size(), 1u);
    EXPECT_EQ(previews, 1);
    for (const QString& f : {a, b, c}) QFile::remove(f);
}

}  // namespace

namespace {

// Texts of a filled standard slip by component, for the rules that change one field.
TEST_F(Slip, FieldRulesByBank) {
    struct Caso {
        const char* nome;
        const char* banco;
        void (*mexe)(TTitulo&);
        const char* componente;
        QStringList esperado;  // the component's text runs, in order
    };
    const Caso casos[] = {
        {"329: the title's lines first", "329",
         [](TTitulo& t) { t.DataProtesto = base::EncodeDate(2025, 7, 10); }, "txtInstrucoes3",
         {QStringLiteral("Não receber após 30 dias"), QStringLiteral("Protestar em 10/07/2025"),
          QStringLiteral("Conceder desconto de R$ 5,00")}},
        {"748: a logo bank leaves the caption's bank text empty", "748", [](TTitulo&) {}, "lblLocalPagamento3",
         {QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência )")}},
        {"707: no logo and no name on the delivery receipt", "707",
         [](TTitulo& t) { t.ImprimeComprovanteEntrega = aSim; }, "txtNomeBancoEntrega", {QString()}},
        {"zero or negative amounts print empty", "001",
         [](TTitulo& t) {
             t.DescontoAbatimento = TCurrency::FromCents(-100);
             t.ValorCobrado = TCurrency();
         },
         "txtValorDescontoAbatimento3", {QString()}},
        {"processing date is the day of printing", "001",
         [](TTitulo& t) { t.DataProcessamento = base::EncodeDate(2020, 1, 1); }, "txtDataProcessamento3",
         {QStringLiteral("02/06/2025")}},
        {"guarantor with a CPF still gets the CNPJ mask", "001",
         [](TTitulo& t) {
             t.SacadoAvalista.Nome = QStringLiteral("João");
             t.SacadoAvalista.TipoInscricao = tiPessoaFisica;
             t.SacadoAvalista.NumeroCPFCGC = QStringLiteral("12345678909");
         },
         "txtSacadoAvalistaCPFCGC3", {QStringLiteral("CNPJ:   . 12.345/6789-09")}},
        {"bank 001's payment place at 7 pt", "001", [](TTitulo&) {}, "lblLocalPagamento",
         {QStringLiteral("Local de Pagamento")}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TTitulo t = tituloSlip(k.banco);
        k.mexe(t);
        TBoleto f;
        t.PreencherBoleto(f);
        const PreparedReport& r = f.Prepare();
        QStringList textos;
        for (const auto& p : r.pages)
            for (const TextItem* i : p.textsOf(QString::fromLatin1(k.componente))) textos << i->text;
        EXPECT_EQ(textos, k.esperado);
        if (QLatin1String(k.banco) == QLatin1String("707")) {
            for (const ImageItem* i : r.pages[0].itemsOf<ImageItem>()) EXPECT_GT(i->target.top(), 200) << i->name.toStdString();
        }
        if (QLatin1String(k.banco) == QLatin1String("001")) {
            EXPECT_EQ(r.pages[0].textOf(QStringLiteral("txtLocalPagamento3"))->font.Size, 7);
        }
    }
}

}  // namespace
