// The boleto API field map: the five constant lists, looked up by key and walked in order.
#include "module/services/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

namespace {

using namespace services;

TEST(MapaBoleto, ListsHoldTheFormatsFieldsInOrder) {
    struct Case {
        const TListaMapa* lista;
        int entradas;
        const char* primeira;  // API field of the first entry (its key for the configuration lists)
        const char* ultima;
    };
    const Case cases[] = {{&ListaCamposTitulo, 58, "TituloLocalPagamento", "TituloTipoCobranca"},
                          {&ListaCamposImpressao, 1, "TipoImpressao", "TipoImpressao"},
                          {&ListaCamposCedente, 11, "CedenteRazaoSocial", "CedenteEmail"},
                          {&ListaCamposConta, 10, "ContaCodigoBanco", "ContaImpressaoAtualizada"},
                          {&ListaCamposConvenio, 15, "ConvenioNumero", "ConvenioNossoNumeroBanco"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.primeira);
        ASSERT_EQ(c.lista->Count(), c.entradas);
        auto nome = [&](int i) {
            const TEntradaMapa& e = (*c.lista)[i];
            return e.Dados.NomeColunaAPI().isEmpty() ? e.Chave.toString() : e.Dados.NomeColunaAPI().toString();
        };
        EXPECT_EQ(nome(0), QString::fromLatin1(c.primeira));
        EXPECT_EQ(nome(c.entradas - 1), QString::fromLatin1(c.ultima));
    }
    // The configuration lists carry the name in the key and the type only.
    for (const TListaMapa* l : {&ListaCamposCedente, &ListaCamposConta, &ListaCamposConvenio})
        for (const TEntradaMapa& e : *l) {
            EXPECT_FALSE(e.Chave.isEmpty());
            EXPECT_TRUE(e.Dados.NomeColunaDataSet().isEmpty() && e.Dados.NomeColunaAPI().isEmpty());
        }
    // In the boleto's lists the key is the data-set column.
    for (const TListaMapa* l : {&ListaCamposTitulo, &ListaCamposImpressao})
        for (const TEntradaMapa& e : *l) EXPECT_EQ(e.Chave, e.Dados.NomeColunaDataSet());
}

TEST(MapaBoleto, LookupFindsTheFirstEntryOfAKey) {
    struct Case {
        const TListaMapa* lista;
        const char16_t* chave;
        const char16_t* api;  // nullptr: no entry
        TJSONTipoCampo tipo;
    };
    const Case cases[] = {
        {&ListaCamposTitulo, u"", u"TituloCodDesconto", TJSONTipoCampo::tpString},
        {&ListaCamposTitulo, u"VALOR", u"TituloValor", TJSONTipoCampo::tpMoney},
        {&ListaCamposTitulo, u"ENDERECO_NUMERO_PLUGBOLETO", u"SacadoEnderecoNumero", TJSONTipoCampo::tpString},
        {&ListaCamposTitulo, u"TituloDocEspecie", u"TituloDocEspecie", TJSONTipoCampo::tpString},
        {&ListaCamposTitulo, u"valor", nullptr, TJSONTipoCampo::tpString},
        {&ListaCamposImpressao, u"TIPO_IMPRESSAO_PLUGBOLETO", u"TipoImpressao", TJSONTipoCampo::tpInteger},
        {&ListaCamposConvenio, u"Conta", u"", TJSONTipoCampo::tpInteger},
        {&ListaCamposConta, u"ContaValidacaoAtiva", u"", TJSONTipoCampo::tpBoolean},
        {&ListaCamposCedente, u"CedenteEnderecoCidadeIBGE", u"", TJSONTipoCampo::tpString},
    };
    for (const Case& c : cases) {
        const QStringView chave(c.chave);
        SCOPED_TRACE(chave.toString().toStdString());
        const TDeDadosParaJSON* e = c.lista->Busca(chave);
        if (!c.api) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->NomeColunaAPI(), QStringView(c.api));
        EXPECT_EQ(e->TipoDoCampoJSON(), c.tipo);
    }
}

TEST(MapaBoleto, TypesAsTheFormatWantsThem) {
    int vazias = 0, money = 0, inteiros = 0, booleanos = 0, outros = 0, propria = 0;
    for (const TListaMapa* l : {&ListaCamposTitulo, &ListaCamposImpressao, &ListaCamposCedente, &ListaCamposConta, &ListaCamposConvenio})
        for (const TEntradaMapa& e : *l) {
            switch (e.Dados.TipoDoCampoJSON()) {
            case TJSONTipoCampo::tpMoney: ++money; break;
            case TJSONTipoCampo::tpInteger: ++inteiros; break;
            case TJSONTipoCampo::tpBoolean: ++booleanos; break;
            case TJSONTipoCampo::tpString: break;
            default: ++outros;
            }
        }
    for (const TEntradaMapa& e : ListaCamposTitulo) {
        vazias += e.Chave.isEmpty();
        propria += !e.Chave.isEmpty() && e.Chave == e.Dados.NomeColunaAPI();
    }
    EXPECT_EQ(vazias, 26);
    EXPECT_EQ(propria, 7);  // columns that carry the API field's own name
    EXPECT_EQ(money, 1);
    EXPECT_EQ(inteiros, 3);
    EXPECT_EQ(booleanos, 5);
    EXPECT_EQ(outros, 0);
}

}  // namespace
