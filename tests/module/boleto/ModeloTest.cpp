// The model: bank codes, the owned title list and what a copy carries.
#include "TituloFixture.h"

#include "module/boleto/Cobranca.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

using namespace boleto;
using boleto::testes::TituloBase;

TEST(TBanco, CodeIsNormalisedAndHasItsDigit) {
    struct Caso {
        QString escrito, guardado, digito;
    } casos[] = {
        {u"34"_qs, u"034"_qs, u"5"_qs},   {u"1234"_qs, u"234"_qs, u"8"_qs}, {u"0"_qs, QString(), QString()},
        {u"000"_qs, QString(), QString()}, {u"001"_qs, u"001"_qs, u"9"_qs},  {u"104"_qs, u"104"_qs, u"0"_qs},
        {u"237"_qs, u"237"_qs, u"2"_qs},   {u"341"_qs, u"341"_qs, u"7"_qs},  {u" 1 "_qs, u"001"_qs, u"9"_qs},
    };
    for (const Caso& c : casos) {
        TBanco b;
        b.SetCodigo(c.escrito);
        EXPECT_EQ(b.Codigo(), c.guardado) << c.escrito.toStdString();
        EXPECT_EQ(b.Digito(), c.digito) << c.escrito.toStdString();
    }
}

TEST(TEndereco, StateAndPostalCodeAreCutToTheirWidth) {
    TEndereco e;
    e.SetEstado(u"ESP"_qs);
    e.SetCEP(u"291000001"_qs);
    EXPECT_EQ(e.Estado(), u"ES"_qs);
    EXPECT_EQ(e.CEP(), u"29100000"_qs);
}

TEST(TTitulo, Defaults) {
    TTitulo t;
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.LocalPagamento, u"PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"_qs);
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    TCobranca c;
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
}

TEST(TTitulo, ModuloHsbcSumsInTheFormatSettings) { EXPECT_EQ(TTitulo().ModuloHsbc(u"1,5"_qs, u"2"_qs, u"0,25"_qs), u"3,75"_qs); }

TEST(TTituloList, AddCopiesEveryFieldTheBankRulesRead) {
    // Titles whose code depends on fields a partial copy would lose: the correspondent bank
    // and cedente code (237 via 707), the company code (653), the Julian date (399 without
    // registration), the digit flag and default own-number rule (slip texts).
    TTitulo bradesco = TituloBase("237");
    bradesco.Cedente.ContaBancaria.BancoCorrespondente = u"707"_qs;
    bradesco.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
    bradesco.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    bradesco.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = u"12"_qs;
    TTitulo voiter = TituloBase("653");
    voiter.Cedente.CodigoEmpresaBanco = u"4321"_qs;
    voiter.Cedente.IdentificacaoEmpresa = u"X"_qs;
    TTitulo hsbc = TituloBase("399");
    hsbc.CobrancaRegistrada = 0;
    hsbc.DataJuliana = u"1815"_qs;

    TTituloList lista;
    for (TTitulo* original : {&bradesco, &voiter, &hsbc}) {
        const int i = lista.Add(*original);
        TTitulo& copia = lista[i];
        EXPECT_NE(&copia, original);
        EXPECT_EQ(copia.CodigoBarra().Codigo, original->CodigoBarra().Codigo) << i;
        EXPECT_EQ(copia.CalcularDigitoNossoNumero(), original->CalcularDigitoNossoNumero()) << i;
    }
    const TContaBancaria& conta = lista[0].Cedente.ContaBancaria;
    EXPECT_EQ(conta.ImprimirDigitoBoleto, 1);
    EXPECT_EQ(conta.NossoNumeroRegraPadrao, 1);
    EXPECT_EQ(conta.CodigoAgenciaCorrespondente, u"12"_qs);
    EXPECT_EQ(lista[1].Cedente.IdentificacaoEmpresa, u"X"_qs);

    // The argument stays the caller's: changing it leaves the copy alone.
    bradesco.NossoNumero = u"1"_qs;
    EXPECT_EQ(lista[0].NossoNumero, u"12345678"_qs);
}

TEST(TTituloList, OwnershipAndLookup) {
    TTituloList lista;
    lista.Add(TituloBase("341"));
    auto proprio = std::make_unique<TTitulo>();
    TTitulo* p = proprio.get();
    lista.Insert(0, std::move(proprio));
    EXPECT_EQ(lista.IndexOf(p), 0);
    EXPECT_EQ(&lista[0], p);  // Insert keeps the object itself

    TTitulo fora;
    EXPECT_EQ(lista.IndexOf(&fora), -1);
    EXPECT_EQ(lista.Remove(&fora), -1);
    EXPECT_EQ(lista.Count(), 2);

    EXPECT_EQ(lista.FindInstanceOf<TTitulo>(true, 0), 0);
    EXPECT_EQ(lista.FindInstanceOf<TTitulo>(false, 1), 1);
    EXPECT_EQ(lista.FindInstanceOf<TTitulo>(true, lista.Count()), -1);

    lista.SetItem(1, std::make_unique<TTitulo>());
    EXPECT_EQ(lista[1].NossoNumero, QString());
    EXPECT_EQ(lista.Remove(p), 0);
    EXPECT_EQ(lista.Count(), 1);

    EXPECT_THROW(lista[1], base::Exception);
    EXPECT_THROW(lista[-1], base::Exception);
    EXPECT_THROW(lista.Insert(3, std::make_unique<TTitulo>()), base::Exception);
    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
}

TEST(Enumeracoes, NamesRoundTrip) {
    EXPECT_EQ(NomesEnum<TTipoOcorrencia>::quantidade, 71);
    EXPECT_EQ(NomesEnum<TEspecieDocumento>::quantidade, 31);
    EXPECT_EQ(NomeEnum(toRetornoOutrasOcorrencias), u"toRetornoOutrasOcorrencias"_qs);
    EXPECT_EQ(EnumPorNome<TEspecieDocumento>(u"edWarrant"), edWarrant);
    EXPECT_FALSE(EnumPorNome<TEspecieDocumento>(u"edwarrant").has_value());
    EXPECT_EQ(int(toRetornoOutrasOcorrencias), 70);
}
