// Remittance and return files: the records written (checked field by field and by the
// independent checker), the returns read (made by the test bank or by hand, damaged ones
// included), the code tables and every reader message.
#include "BancoTeste.h"
#include "ChecadorCnab.h"
#include "TituloFixture.h"

#include "module/boleto/ArquivoCnab.h"
#include "module/boleto/ArquivoTexto.h"
#include "module/boleto/BancoRegistro.h"
#include "module/boleto/Cobranca.h"
#include "platform/base/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace boleto;
using boleto::testes::TituloBase;

namespace {

TTitulo Titulo(const char* banco, int i = 0) {
    TTitulo t = TituloBase(banco);
    t.Cedente.Nome = QStringLiteral("Frigorífico São João Ltda");
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000199");
    t.NossoNumero = QString::number(1000 + i);
    t.SeuNumero = QString::number(500 + i);
    t.NumeroDocumento = QStringLiteral("DOC%1").arg(i);
    t.DataDocumento = base::EncodeDate(2025, 6, 1);
    t.DataVencimento = base::EncodeDate(2025, 6, 30) + i;
    t.ValorDocumento = TCurrency::FromCents(123456 + i);
    t.EspecieDocumento = edDuplicataMercantil;
    t.Sacado.Nome = QStringLiteral("Açougue Central");
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678909");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
    t.Sacado.Endereco.Numero = QStringLiteral("12");
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    t.Sacado.Endereco.Cidade = QStringLiteral("Goiânia");
    t.Sacado.Endereco.SetEstado(QStringLiteral("GO"));
    t.Sacado.Endereco.SetCEP(QStringLiteral("74000"));
    return t;
}

struct Arquivos : ::testing::Test {
    QTemporaryDir dir;
    TCobranca cob;
    QString caminho(const char* nome) const { return dir.filePath(QLatin1String(nome)); }

    void titulos(const char* banco, int n) {
        for (int i = 0; i < n; ++i) cob.Titulos.Add(Titulo(banco, i));
    }
    // Writes the remittance and returns its bytes, checked by the independent checker.
    std::string remessa(const char* nome = "remessa.txt") {
        cob.NomeArquivo = caminho(nome);
        cob.DataArquivo = base::EncodeDate(2025, 6, 2) + 0.5;
        cob.NumeroArquivo = 7;
        EXPECT_TRUE(cob.GerarRemessa());
        QFile f(cob.NomeArquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const std::string bytes = f.readAll().toStdString();
        const auto problemas = checador::ChecarRemessa(bytes);
        for (const auto& p : problemas) ADD_FAILURE() << p;
        return bytes;
    }
    QStringList linhas(const std::string& bytes) { return LinhasDeBytes(QByteArray::fromStdString(bytes)); }
    void gravar(const char* nome, const std::string& bytes) {
        QFile f(caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }
    // Reads a return file into a fresh collection.
    bool ler(const std::string& bytes, TCobranca& c) {
        gravar("retorno.ret", bytes);
        c.NomeArquivo = caminho("retorno.ret");
        return c.LerRetorno();
    }
    QString erroLeitura(const std::string& bytes) {
        TCobranca c;
        try {
            ler(bytes, c);
        } catch (const base::Exception& e) {
            return e.Message();
        }
        return {};
    }
};

QStringView pos(const QString& linha, int inicio, int fim) { return QStringView(linha).sliced(inicio - 1, fim - inicio + 1); }

// ---- writing ------------------------------------------------------------------------------

TEST_F(Arquivos, Itau400WritesHeaderDetailTrailerAtTheirPositions) {
    titulos("341", 1);
    cob.Titulos[0].DataDesconto = 0;
    const QStringList l = linhas(remessa());
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(pos(l[0], 395, 400), u"000001");
    EXPECT_EQ(pos(l[1], 395, 400), u"000002");
    EXPECT_EQ(pos(l[2], 395, 400), u"000003");
    EXPECT_EQ(pos(l[0], 80, 94), u"BANCO ITAU S.A.");
    EXPECT_EQ(pos(l[0], 47, 76), u"FRIGORIFICO SAO JOAO LTDA     ");
    EXPECT_EQ(pos(l[0], 95, 100), u"020625");
    EXPECT_EQ(pos(l[1], 63, 70), u"00001000");
    EXPECT_EQ(pos(l[1], 109, 110), u"01");
    EXPECT_EQ(pos(l[1], 121, 126), u"300625");
    EXPECT_EQ(pos(l[1], 127, 139), u"0000000123456");
    EXPECT_EQ(pos(l[1], 148, 149), u"01");
    EXPECT_EQ(pos(l[1], 174, 179), u"000000");
    EXPECT_EQ(pos(l[1], 275, 314), u"RUA DAS FLORES 12                       ");
    EXPECT_EQ(pos(l[1], 327, 334), u"74000000");
    EXPECT_EQ(pos(l[1], 335, 349), u"GOIANIA        ");
}

TEST_F(Arquivos, Itau400WritesDueDateZeroAsTheEpochAnd653ItsOwnCode) {
    titulos("653", 2);
    cob.Titulos[1].DataVencimento = 0;
    const QStringList l = linhas(remessa());
    EXPECT_EQ(pos(l[0], 77, 79), u"653");
    EXPECT_EQ(pos(l[2], 121, 126), u"301299");
    EXPECT_EQ(pos(l[3], 395, 400), u"000004");
}

TEST_F(Arquivos, Caixa240WritesTheBatchInOrderWithItsBlocks) {
    titulos("104", 2);
    cob.LayoutArquivo = laCNAB240;
    cob.TipoMovimento = tmRemessaTeste;
    TTitulo& a = cob.Titulos[0];
    a.DataProtesto = a.DataVencimento + 10;
    a.EmissaoBoleto = ebBancoReemite;
    TTitulo& b = cob.Titulos[1];
    b.ValorMoraJuros = TCurrency::FromCents(150);
    b.DataBaixa = b.DataVencimento + 120;
    const QStringList l = linhas(remessa());
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(pos(l[0], 192, 204), u"REMESSA-TESTE");
    EXPECT_EQ(pos(l[0], 152, 157), u"120000");
    EXPECT_EQ(pos(l[2], 9, 14), u"00001P");
    EXPECT_EQ(pos(l[3], 9, 14), u"00002Q");
    EXPECT_EQ(pos(l[4], 9, 14), u"00003P");
    EXPECT_EQ(pos(l[5], 9, 14), u"00004Q");
    EXPECT_EQ(pos(l[6], 18, 23), u"000006");
    EXPECT_EQ(pos(l[7], 24, 29), u"000008");
    EXPECT_EQ(pos(l[2], 61, 62), u"41");
    EXPECT_EQ(pos(l[2], 118, 141), QString(QStringLiteral("4") + QString(23, u'0')));
    EXPECT_EQ(pos(l[2], 221, 227), u"1102000");
    EXPECT_EQ(pos(l[4], 118, 141), u"100000000000000000000150");
    EXPECT_EQ(pos(l[4], 221, 227), u"3001120");
}

TEST_F(Arquivos, Caixa400WritesItsOwnHeaderAndDetail) {
    titulos("104", 1);
    cob.LayoutArquivo = laCNAB400;
    cob.Titulos[0].Instrucoes = QStringList{QStringLiteral("Não receber"), QStringLiteral("após 10 dias")};
    const QStringList l = linhas(remessa());
    EXPECT_EQ(pos(l[0], 80, 94), u"C ECON FEDERAL ");
    EXPECT_EQ(pos(l[0], 390, 394), u"00007");
    EXPECT_EQ(pos(l[1], 63, 73), QString(QStringLiteral("0000001000") + cob.Titulos[0].CalcularDigitoNossoNumero()));
    EXPECT_EQ(pos(l[1], 77, 106), u"NAO RECEBER APOS 10 DIAS      ");
}

TEST_F(Arquivos, RefusedWritingsWriteNothingAndKeepTheOlderFile) {
    struct Caso {
        const char* nome;
        const char* banco;
        TLayoutArquivo layout;
        void (*mexe)(TCobranca&);
        const char* mensagem;
    };
    const Caso casos[] = {
        {"instruction without code", "341", laCNAB400,
         [](TCobranca& c) { c.Titulos[1].TipoOcorrencia = toRemessaConcederDesconto; },
         "Ocorrência inválida em remessa - Nosso número: 1001 / Seu número: 501"},
        {"title of another bank", "341", laCNAB400,
         [](TCobranca& c) { c.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237")); },
         "Titulo não pertence ao banco 341 - Banco Itaú S.A."},
        {"104 CNAB240 title of another bank", "104", laCNAB240,
         [](TCobranca& c) { c.Titulos[1].Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237")); },
         "O título (Nosso Número: 1001) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"104 CNAB400 asked to write off", "104", laCNAB400,
         [](TCobranca& c) { c.Titulos[1].TipoOcorrencia = toRemessaBaixar; },
         "Ocorrência inválida em remessa - Nosso número: 1001 / Seu número: 501"},
        {"104 CNAB240 own number of 17 digits", "104", laCNAB240,
         [](TCobranca& c) { c.Titulos[1].NossoNumero = QStringLiteral("14000000000001001"); },
         "O valor \"14000000000001001\" não cabe no campo NossoNumero (posições 47-57, 11 posições) - "
         "Nosso número: 14000000000001001 / Seu número: 501"},
        {"104 CNAB400 own number of 11 digits", "104", laCNAB400,
         [](TCobranca& c) { c.Titulos[1].NossoNumero = QStringLiteral("12345678901"); },
         "O valor \"12345678901\" não cabe no campo NossoNumero (posições 63-72, 10 posições) - "
         "Nosso número: 12345678901 / Seu número: 501"},
        {"protest 120 days after", "104", laCNAB240,
         [](TCobranca& c) { c.Titulos[1].DataProtesto = c.Titulos[1].DataVencimento + 120; },
         "O valor \"120\" não cabe no campo DataProtesto (dias) (posições 222-223, 2 posições) - "
         "Nosso número: 1001 / Seu número: 501"},
        {"write-off 1000 days after", "104", laCNAB240,
         [](TCobranca& c) { c.Titulos[1].DataBaixa = c.Titulos[1].DataVencimento + 1000; },
         "O valor \"1000\" não cabe no campo DataBaixa (dias) (posições 225-227, 3 posições) - "
         "Nosso número: 1001 / Seu número: 501"},
        {"negative amount", "341", laCNAB400,
         [](TCobranca& c) { c.Titulos[1].ValorAbatimento = TCurrency::FromCents(-1); },
         "O valor \"-0,01\" não cabe no campo ValorAbatimento (posições 206-218, 13 posições) - "
         "Nosso número: 1001 / Seu número: 501"},
        {"amount beyond 13 digits", "341", laCNAB400,
         [](TCobranca& c) { c.Titulos[1].ValorDocumento = TCurrency::FromCents(10'000'000'000'000); },
         "O valor \"100000000000,00\" não cabe no campo ValorDocumento (posições 127-139, 13 posições) - "
         "Nosso número: 1001 / Seu número: 501"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TCobranca c;
        for (int i = 0; i < 2; ++i) c.Titulos.Add(Titulo(k.banco, i));
        c.LayoutArquivo = k.layout;
        c.NomeArquivo = caminho("antigo.rem");
        QFile antigo(c.NomeArquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo\r\n");
        antigo.close();
        k.mexe(c);
        try {
            c.GerarRemessa();
            ADD_FAILURE() << "sem erro";
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(k.mensagem));
        }
        ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
        EXPECT_EQ(antigo.readAll(), QByteArray("antigo\r\n"));
        antigo.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("antigo.rem")});
    }
}

TEST_F(Arquivos, CollectionAndBankAnswersWithoutAFile) {
    EXPECT_THROW(
        {
            try {
                cob.NomeArquivo = caminho("x");
                cob.GerarRemessa();
            } catch (const base::Exception& e) {
                EXPECT_EQ(e.Message(),
                          QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
                throw;
            }
        },
        base::Exception);

    titulos("748", 1);  // declines
    cob.NomeArquivo = caminho("x");
    EXPECT_FALSE(cob.GerarRemessa());
    EXPECT_FALSE(QFile::exists(cob.NomeArquivo));

    TCobranca c104;
    c104.Titulos.Add(Titulo("104"));
    c104.LayoutArquivo = laOutro;
    c104.NomeArquivo = caminho("y");
    EXPECT_FALSE(c104.GerarRemessa());
    EXPECT_FALSE(QFile::exists(c104.NomeArquivo));
    EXPECT_EQ(c104.TipoMovimento, tmRemessa);
}

// ---- the test bank: remittance to return and back -----------------------------------------

TEST_F(Arquivos, ReturnOfEachLayoutGivesBackTheTitlesWritten) {
    struct Caso {
        const char* banco;
        TLayoutArquivo layout;
        const char* pago;
        TTipoOcorrencia liquidado;
        const char* registrado;
        TTipoOcorrencia confirmado;
    };
    const Caso casos[] = {
        {"341", laCNAB400, "06", toRetornoLiquidado, "02", toRetornoRegistroConfirmado},
        {"653", laCNAB400, "08", toRetornoLiquidado, "02", toRetornoRegistroConfirmado},
        {"104", laCNAB240, "06", toRetornoLiquidado, "02", toRetornoRegistroConfirmado},
        {"104", laCNAB400, "21", toRetornoLiquidado, "01", toRetornoRegistroConfirmado},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.banco) + (k.layout == laCNAB240 ? " CNAB240" : " CNAB400"));
        TCobranca c;
        for (int i = 0; i < 3; ++i) c.Titulos.Add(Titulo(k.banco, i));
        c.LayoutArquivo = k.layout;
        cob.Titulos.Clear();
        for (int i = 0; i < 3; ++i) cob.Titulos.Add(Titulo(k.banco, i));
        cob.LayoutArquivo = k.layout;
        const std::string rem = remessa();
        // Title 1 is not paid yet: its credit date is zeros.
        const std::string ret = bancoteste::Retorno(rem, [&](int i) { return std::string(i == 1 ? k.registrado : k.pago); });
        TCobranca lida;
        ASSERT_TRUE(ler(ret, lida));
        ASSERT_EQ(lida.Titulos.Count(), 3);
        EXPECT_EQ(lida.TipoMovimento, tmRetorno);
        EXPECT_EQ(lida.LayoutArquivo, k.layout);
        EXPECT_EQ(lida.DataArquivo, base::EncodeDate(2025, 6, 2));
        for (int i = 0; i < 3; ++i) {
            const TTitulo& t = lida.Titulos[i];
            const TTitulo& o = c.Titulos[i];
            EXPECT_EQ(t.NossoNumero.toLongLong(), o.NossoNumero.toLongLong());
            EXPECT_EQ(t.ValorDocumento, o.ValorDocumento);
            EXPECT_EQ(t.Banco().Codigo(), QLatin1String(k.banco));
            EXPECT_EQ(t.TipoOcorrencia, i == 1 ? k.confirmado : k.liquidado);
            EXPECT_EQ(t.DataCredito, i == 1 ? 0.0 : o.DataVencimento);
            EXPECT_EQ(t.Cedente.Nome, QStringLiteral("FRIGORIFICO SAO JOAO LTDA"));
            if (k.layout == laCNAB240) {
                EXPECT_EQ(t.DataVencimento, o.DataVencimento);
                EXPECT_EQ(t.Sacado.Nome, QStringLiteral("ACOUGUE CENTRAL"));
            }
        }
    }
}

// ---- reading: faults mended and messages ---------------------------------------------------

// A return made by the test bank from a remittance of n titles of `banco`.
std::string retornoDe(Arquivos& a, const char* banco, TLayoutArquivo layout, int n,
                      const bancoteste::Ocorrencia& oc) {
    a.cob.Titulos.Clear();
    a.titulos(banco, n);
    a.cob.LayoutArquivo = layout;
    return bancoteste::Retorno(a.remessa(), oc);
}

std::vector<std::string> separar(const std::string& s) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < s.size()) {
        const size_t f = s.find("\r\n", i);
        r.push_back(s.substr(i, f - i));
        i = f + 2;
    }
    return r;
}
std::string juntar(const std::vector<std::string>& l) {
    std::string s;
    for (const auto& x : l) s += x + "\r\n";
    return s;
}

TEST_F(Arquivos, BanksThatReadNothingMakeTheCollectionAnswerFalse) {
    // A well-formed CNAB400 return of bank 748, which reads nothing.
    auto l = separar(retornoDe(*this, "341", laCNAB400, 1, [](int) { return "06"; }));
    l[0].replace(76, 3, "748");
    TCobranca c;
    EXPECT_FALSE(ler(juntar(l), c));
    EXPECT_EQ(c.Titulos.Count(), 0);
}

TEST_F(Arquivos, Caixa240EachTitleStartsAfreshAndAStrayUIsAnError) {
    auto l = separar(retornoDe(*this, "104", laCNAB240, 3, [](int) { return "06"; }));
    // T(0) U(0) T(1) U(1) T(2) U(2): drop U(1), so T(1) stands alone.
    l.erase(l.begin() + 5);
    TCobranca c;
    ASSERT_TRUE(ler(juntar(l), c));
    ASSERT_EQ(c.Titulos.Count(), 3);
    EXPECT_EQ(c.Titulos[1].NossoNumero, QStringLiteral("0000001001"));
    EXPECT_EQ(c.Titulos[1].DataCredito, 0.0);  // not the previous title's
    EXPECT_EQ(c.Titulos[2].DataCredito, base::EncodeDate(2025, 7, 2));

    // A segment of another letter is skipped.
    auto outra = separar(retornoDe(*this, "104", laCNAB240, 2, [](int) { return "06"; }));
    std::string y = outra[3];
    y[13] = 'Y';
    outra.insert(outra.begin() + 4, y);
    TCobranca c2;
    ASSERT_TRUE(ler(juntar(outra), c2));
    EXPECT_EQ(c2.Titulos.Count(), 2);

    // U(0) moved before T(0): a U that follows no T.
    auto t = separar(retornoDe(*this, "104", laCNAB240, 2, [](int) { return "06"; }));
    std::swap(t[2], t[3]);
    TCobranca c3;
    try {
        ler(juntar(t), c3);
        ADD_FAILURE() << "sem erro";
    } catch (const base::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Linha 3: segmento U sem o segmento T do seu título logo antes dele"));
    }
}

TEST_F(Arquivos, Caixa400ReadsTheOccurrenceAt109AndTheReasonAt80) {
    const char* codigos[] = {"21", "01", "99"};
    const std::string ret =
        retornoDe(*this, "104", laCNAB400, 3, [&](int i) { return std::string(codigos[i]); });
    TCobranca c;
    ASSERT_TRUE(ler(ret, c));
    ASSERT_EQ(c.Titulos.Count(), 3);
    EXPECT_EQ(c.Titulos[0].TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(c.Titulos[0].MotivoRejeicaoComando, QStringLiteral("   "));
    EXPECT_EQ(c.Titulos[1].TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(c.Titulos[2].TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(c.Titulos[2].MotivoRejeicaoComando, QStringLiteral("011"));
    EXPECT_EQ(c.NumeroArquivo, 7);
}

TEST_F(Arquivos, ReturnDatesPivotAt69AndZerosOrBlanksAreNotSet) {
    const std::pair<const char*, double> casos[] = {
        {"311299", base::EncodeDate(1999, 12, 31)}, {"010170", base::EncodeDate(1970, 1, 1)},
        {"010169", base::EncodeDate(2069, 1, 1)},   {"000000", 0.0},
        {"      ", 0.0},
    };
    auto l = separar(retornoDe(*this, "341", laCNAB400, 1, [](int) { return "06"; }));
    for (const auto& [texto, data] : casos) {
        SCOPED_TRACE(texto);
        l[1].replace(295, 6, texto);
        TCobranca c;
        ASSERT_TRUE(ler(juntar(l), c));
        EXPECT_EQ(c.Titulos[0].DataCredito, data);
    }
}

TEST_F(Arquivos, ReaderMessagesNameTheFileLineAndField) {
    const std::string itau = retornoDe(*this, "341", laCNAB400, 2, [](int) { return "06"; });
    const std::string c240 = retornoDe(*this, "104", laCNAB240, 1, [](int) { return "06"; });
    const QString nome = caminho("retorno.ret");
    using Muda = void (*)(std::vector<std::string>&);
    struct Caso {
        const char* nome;
        const std::string* base;
        Muda muda;
        QString mensagem;
    };
    const Caso casos[] = {
        {"impossible date", &itau, [](auto& l) { l[1].replace(295, 6, "310225"); },
         QStringLiteral("Linha 2, posições 296-301 (DataCredito): \"310225\" não é uma data válida")},
        {"amount with a letter", &itau, [](auto& l) { l[2].replace(152, 1, "x"); },
         QStringLiteral("Linha 3, posições 153-165 (ValorDocumento): \"x000000123457\" não é um valor válido")},
        {"occurrence blank", &itau, [](auto& l) { l[1].replace(108, 2, "  "); },
         QStringLiteral("Linha 2, posições 109-110 (TipoOcorrencia): \"  \" não é um número inteiro válido")},
        {"short detail", &itau, [](auto& l) { l[2].resize(399); },
         QStringLiteral("Linha 3: registro de 399 bytes, o layout tem registros de 400 bytes")},
        {"empty line inside", &itau, [](auto& l) { l.insert(l.begin() + 2, std::string()); },
         QStringLiteral("Linha 3: registro de 0 bytes, o layout tem registros de 400 bytes")},
        {"not a return header", &itau, [](auto& l) { l[0].replace(2, 7, "REMESSA"); },
         nome + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400")},
        {"first line of 300", &itau, [](auto& l) { l[0].resize(300); },
         nome + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400")},
        {"240 without 2 at 143", &c240, [](auto& l) { l[0][142] = '1'; },
         nome + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240")},
        {"unknown bank", &itau, [](auto& l) { l[0].replace(76, 3, "999"); },
         QStringLiteral("Processamento de arquivos remessa / retorno para o banco 999 não está disponível")},
        {"bank that raises", &itau, [](auto& l) { l[0].replace(76, 3, "001"); },
         QStringLiteral("Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA")},
        {"240 header kind", &c240, [](auto& l) { l[0][7] = '1'; },
         QStringLiteral("Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240")},
        {"240 batch", &c240, [](auto& l) { l[1].replace(8, 3, "R01"); },
         QStringLiteral("Este não é um lote de retorno de cobrança")},
        {"240 short trailer", &c240, [](auto& l) { l.back().resize(200); },
         QStringLiteral("Linha 6: registro de 200 bytes, o layout tem registros de 240 bytes")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        auto l = separar(*k.base);
        k.muda(l);
        EXPECT_EQ(erroLeitura(juntar(l)), k.mensagem);
    }
    TCobranca c;
    c.NomeArquivo = caminho("nao-existe.ret");
    try {
        c.LerRetorno();
        ADD_FAILURE();
    } catch (const base::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O arquivo %1 não foi localizado").arg(c.NomeArquivo));
    }
}

TEST_F(Arquivos, AFailedReadingKeepsTheTitlesBeforeIt) {
    auto l = separar(retornoDe(*this, "341", laCNAB400, 3, [](int) { return "06"; }));
    l[3].replace(152, 1, "x");
    TCobranca c;
    EXPECT_THROW(ler(juntar(l), c), base::EConvertError);
    EXPECT_EQ(c.Titulos.Count(), 2);

    // Two lines: false, the titles emptied.
    c.Titulos.Add(Titulo("341"));
    EXPECT_FALSE(ler(juntar({l[0], l.back()}), c));
    EXPECT_EQ(c.Titulos.Count(), 0);

    // LF line ends read as well as CR LF.
    std::string lf;
    for (const auto& x : separar(retornoDe(*this, "341", laCNAB400, 2, [](int) { return "06"; }))) lf += x + "\n";
    TCobranca d;
    ASSERT_TRUE(ler(lf, d));
    EXPECT_EQ(d.Titulos.Count(), 2);
}

TEST_F(Arquivos, ReturnOccurrenceTables) {
    struct Caso {
        const char* banco;
        TLayoutArquivo layout;
        const char* codigo;
        TTipoOcorrencia tipo;
    };
    const Caso casos[] = {
        {"341", laCNAB400, "08", toRetornoLiquidado},        {"341", laCNAB400, "10", toRetornoOutrasOcorrencias},
        {"341", laCNAB400, "26", toRetornoDebitoTarifas},    {"341", laCNAB400, "30", toRetornoDebitoTarifas},
        {"341", laCNAB400, "31", toRetornoOutrasOcorrencias}, {"341", laCNAB400, "51", toRetornoDebitoTarifas},
        {"341", laCNAB400, "56", toRetornoDebitoTarifas},    {"341", laCNAB400, "57", toRetornoOutrasOcorrencias},
        {"653", laCNAB400, "17", toRetornoComandoRecusado},  {"653", laCNAB400, "46", toRetornoDespesasSustacaoProtesto},
        {"104", laCNAB240, "30", toRetornoRegistroRecusado}, {"104", laCNAB240, "17", toRetornoLiquidado},
        {"104", laCNAB240, "45", toRetornoDadosAlterados},   {"104", laCNAB240, "99", toRetornoOutrasOcorrencias},
        {"104", laCNAB400, "06", toRetornoDadosAlterados},   {"104", laCNAB400, "12", toRetornoDadosAlterados},
        {"104", laCNAB400, "13", toRetornoOutrasOcorrencias}, {"104", laCNAB400, "24", toRetornoBaixado},
        {"104", laCNAB400, "29", toRetornoProtestoOuSustacaoEstornado},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.banco) + " " + k.codigo);
        TCobranca c;
        ASSERT_TRUE(ler(retornoDe(*this, k.banco, k.layout, 1, [&](int) { return std::string(k.codigo); }), c));
        EXPECT_EQ(c.Titulos[0].TipoOcorrencia, k.tipo);
    }
}

TEST_F(Arquivos, CheckerCatchesDamagedRemittances) {
    titulos("104", 1);
    cob.LayoutArquivo = laCNAB240;
    auto l = separar(remessa());
    const std::pair<const char*, void (*)(std::vector<std::string>&)> casos[] = {
        {"sequence", [](auto& v) { v[3].replace(8, 5, "00003"); }},
        {"count", [](auto& v) { v[4].replace(17, 6, "000005"); }},
        {"letter in amount", [](auto& v) { v[2][90] = 'A'; }},
        {"bad date", [](auto& v) { v[2].replace(77, 8, "31022025"); }},
        {"movement code", [](auto& v) { v[2].replace(15, 2, "03"); }},
    };
    for (const auto& [nome, muda] : casos) {
        SCOPED_TRACE(nome);
        auto v = l;
        muda(v);
        EXPECT_FALSE(checador::ChecarRemessa(juntar(v)).empty());
    }
}

}  // namespace

namespace {

// The bank readers' own messages, called as the collection calls them.
TEST_F(Arquivos, BankReaderMessages) {
    const std::string itau = retornoDe(*this, "341", laCNAB400, 1, [](int) { return "06"; });
    const std::string c400 = retornoDe(*this, "104", laCNAB400, 1, [](int) { return "21"; });
    const std::string c240 = retornoDe(*this, "104", laCNAB240, 1, [](int) { return "06"; });
    struct Caso {
        const char* banco;
        QStringList linhas;
        void (*muda)(QStringList&);
        QString mensagem;
        TLayoutArquivo layout;  // after the failure
    };
    const QStringList lItau = LinhasDeBytes(QByteArray::fromStdString(itau));
    const QStringList l400 = LinhasDeBytes(QByteArray::fromStdString(c400));
    const QStringList l240 = LinhasDeBytes(QByteArray::fromStdString(c240));
    const Caso casos[] = {
        {"341", {}, [](QStringList&) {}, QStringLiteral("O retorno está vazio. Não há dados para processar"), laCNAB400},
        {"104", {}, [](QStringList&) {}, QStringLiteral("O retorno está vazio. Não há dados para processar"), laCNAB400},
        {"341", lItau, [](QStringList& l) { l[0].replace(0, 9, QStringLiteral("02REMESSA")); },
         QStringLiteral("arq.ret não é um arquivo de retorno de cobrança"), laCNAB400},
        {"653", lItau, [](QStringList&) {}, QStringLiteral("Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter"),
         laCNAB400},
        {"104", lItau, [](QStringList&) {}, QStringLiteral("Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"),
         laCNAB400},
        {"104", l400, [](QStringList& l) { l[0].truncate(300); }, QStringLiteral("Tamanho de registro inválido: 300"), laOutro},
        {"104", l240, [](QStringList& l) { l[0].replace(0, 3, QStringLiteral("341")); },
         QStringLiteral("Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"), laCNAB240},
        {"104", l400, [](QStringList& l) { l[0].replace(2, 7, QStringLiteral("REMESSA")); },
         QStringLiteral("arq.ret não é um arquivo de retorno de cobrança com layout CNAB400"), laCNAB400},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem.toStdString());
        TCobranca c;
        c.NomeArquivo = QStringLiteral("arq.ret");
        QStringList l = k.linhas;
        k.muda(l);
        try {
            ClasseBanco(QString::fromLatin1(k.banco))->LerRetorno(c, l);
            ADD_FAILURE() << "sem erro";
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), k.mensagem);
        }
        EXPECT_EQ(c.LayoutArquivo, k.layout);
    }

    // Each 104 reader called with a file of the other length.
    TCobranca c;
    try {
        cnab::b104::LerRetornoCNAB240(c, l400);
        ADD_FAILURE();
    } catch (const base::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = 400 bytes"));
        EXPECT_EQ(c.LayoutArquivo, laOutro);
    }
    try {
        cnab::b104::LerRetornoCNAB400(c, l240);
        ADD_FAILURE();
    } catch (const base::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = 240 bytes"));
    }
}

}  // namespace
