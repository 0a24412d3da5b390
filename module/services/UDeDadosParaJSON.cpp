#include "module/services/UDeDadosParaJSON.h"

namespace services {
namespace {

constexpr TEntradaMapa kTitulo[] = {
    {u"LOCAL_PAGAMENTO", {u"LOCAL_PAGAMENTO", u"TituloLocalPagamento", TJSONTipoCampo::tpString}},
    {u"CONTA_CORRENTE_DEFAULT", {u"CONTA_CORRENTE_DEFAULT", u"CedenteContaNumero", TJSONTipoCampo::tpString}},
    {u"DIGITO_CONTA_CORRENTE_DEFAULT", {u"DIGITO_CONTA_CORRENTE_DEFAULT", u"CedenteContaNumeroDV", TJSONTipoCampo::tpString}},
    {u"ID_ESPECIE_COBRANCA", {u"ID_ESPECIE_COBRANCA", u"CedenteConvenioNumero", TJSONTipoCampo::tpString}},
    {u"CODIGO_BANCO", {u"CODIGO_BANCO", u"CedenteContaCodigoBanco", TJSONTipoCampo::tpString}},
    {u"CNPJ_CLIENTE", {u"CNPJ_CLIENTE", u"SacadoCPFCNPJ", TJSONTipoCampo::tpString}},
    {u"EMAIL_FINANCEIRO", {u"EMAIL_FINANCEIRO", u"SacadoEmail", TJSONTipoCampo::tpString}},
    {u"ENDERECO_NUMERO_PLUGBOLETO", {u"ENDERECO_NUMERO_PLUGBOLETO", u"SacadoEnderecoNumero", TJSONTipoCampo::tpString}},
    {u"BAIRRO", {u"BAIRRO", u"SacadoEnderecoBairro", TJSONTipoCampo::tpString}},
    {u"CEP", {u"CEP", u"SacadoEnderecoCep", TJSONTipoCampo::tpString}},
    {u"CIDADE", {u"CIDADE", u"SacadoEnderecoCidade", TJSONTipoCampo::tpString}},
    {u"COMPLEMENTO_CEDENTE", {u"COMPLEMENTO_CEDENTE", u"SacadoEnderecoComplemento", TJSONTipoCampo::tpString}},
    {u"ENDERECO", {u"ENDERECO", u"SacadoEnderecoLogradouro", TJSONTipoCampo::tpString}},
    {u"SacadoEnderecoPais", {u"SacadoEnderecoPais", u"SacadoEnderecoPais", TJSONTipoCampo::tpString}},
    {u"UF", {u"UF", u"SacadoEnderecoUf", TJSONTipoCampo::tpString}},
    {u"NOME_CLIENTE", {u"NOME_CLIENTE", u"SacadoNome", TJSONTipoCampo::tpString}},
    {u"SacadoTelefone", {u"SacadoTelefone", u"SacadoTelefone", TJSONTipoCampo::tpString}},
    {u"SacadoCelular", {u"SacadoCelular", u"SacadoCelular", TJSONTipoCampo::tpString}},
    {u"DATA_EMISSAO", {u"DATA_EMISSAO", u"TituloDataEmissao", TJSONTipoCampo::tpString}},
    {u"DATA_VENCIMENTO", {u"DATA_VENCIMENTO", u"TituloDataVencimento", TJSONTipoCampo::tpString}},
    {u"NUMERO_TITULO_BANCO", {u"NUMERO_TITULO_BANCO", u"TituloNossoNumero", TJSONTipoCampo::tpString}},
    {u"NUMERO_TITULO", {u"NUMERO_TITULO", u"TituloNumeroDocumento", TJSONTipoCampo::tpString}},
    {u"VALOR", {u"VALOR", u"TituloValor", TJSONTipoCampo::tpMoney}},
    {u"ACEITE_COBRANCA", {u"ACEITE_COBRANCA", u"TituloAceite", TJSONTipoCampo::tpString}},
    {u"TituloDocEspecie", {u"TituloDocEspecie", u"TituloDocEspecie", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloCodDesconto", TJSONTipoCampo::tpString}},
    {u"DATA_DESCONTO", {u"DATA_DESCONTO", u"TituloDataDesconto", TJSONTipoCampo::tpString}},
    {u"DESCONTO", {u"DESCONTO", u"TituloValorDescontoTaxa", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloCodDesconto2", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloDataDesconto2", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloValorDescontoTaxa2", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloCodigoJuros", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloDataJuros", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloValorJuros", TJSONTipoCampo::tpString}},
    {u"TituloCodigoMulta", {u"TituloCodigoMulta", u"TituloCodigoMulta", TJSONTipoCampo::tpString}},
    {u"TituloDataMulta", {u"TituloDataMulta", u"TituloDataMulta", TJSONTipoCampo::tpString}},
    {u"MULTA", {u"MULTA", u"TituloValorMultaTaxa", TJSONTipoCampo::tpString}},
    {u"TituloCodProtesto", {u"TituloCodProtesto", u"TituloCodProtesto", TJSONTipoCampo::tpString}},
    {u"DIAS_PROTESTO", {u"DIAS_PROTESTO", u"TituloPrazoProtesto", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloCodBaixaDevolucao", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloPrazoBaixa", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloSacadorAvalista", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloSacadorAvalistaEndereco", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloSacadorAvalistaCidade", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloSacadorAvalistaCEP", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloSacadorAvalistaUF", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloInscricaoSacadorAvalista", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloEmissaoBoleto", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloCategoria", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloPostagemBoleto", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloCodEmissaoBloqueto", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloOutrosAcrescimos", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloInformacoesAdicionais", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloInstrucoes", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloParcela", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloVariacaoCarteira", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloCodigoReferencia", TJSONTipoCampo::tpString}},
    {u"", {u"", u"TituloTipoCobranca", TJSONTipoCampo::tpString}},
};

constexpr TEntradaMapa kImpressao[] = {
    {u"TIPO_IMPRESSAO_PLUGBOLETO", {u"TIPO_IMPRESSAO_PLUGBOLETO", u"TipoImpressao", TJSONTipoCampo::tpInteger}},
};

constexpr TEntradaMapa kCedente[] = {
    {u"CedenteRazaoSocial", {u"", u"", TJSONTipoCampo::tpString}},
    {u"CedenteNomeFantasia", {u"", u"", TJSONTipoCampo::tpString}},
    {u"CedenteCPFCNPJ", {u"", u"", TJSONTipoCampo::tpString}},
    {u"CedenteEnderecoLogradouro", {u"", u"", TJSONTipoCampo::tpString}},
    {u"CedenteEnderecoNumero", {u"", u"", TJSONTipoCampo::tpString}},
    {u"CedenteEnderecoComplemento", {u"", u"", TJSONTipoCampo::tpString}},
    {u"CedenteEnderecoBairro", {u"", u"", TJSONTipoCampo::tpString}},
    {u"CedenteEnderecoCEP", {u"", u"", TJSONTipoCampo::tpString}},
    {u"CedenteEnderecoCidadeIBGE", {u"", u"", TJSONTipoCampo::tpString}},
    {u"CedenteTelefone", {u"", u"", TJSONTipoCampo::tpString}},
    {u"CedenteEmail", {u"", u"", TJSONTipoCampo::tpString}},
};

constexpr TEntradaMapa kConta[] = {
    {u"ContaCodigoBanco", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ContaAgencia", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ContaAgenciaDV", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ContaNumero", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ContaNumeroDV", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ContaTipo", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ContaCodigoBeneficiario", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ContaCodigoEmpresa", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ContaValidacaoAtiva", {u"", u"", TJSONTipoCampo::tpBoolean}},
    {u"ContaImpressaoAtualizada", {u"", u"", TJSONTipoCampo::tpBoolean}},
};

constexpr TEntradaMapa kConvenio[] = {
    {u"ConvenioNumero", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ConvenioDescricao", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ConvenioCarteira", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ConvenioEspecie", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ConvenioPadraoCNAB", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ConvenioReiniciarDiariamente", {u"", u"", TJSONTipoCampo::tpBoolean}},
    {u"ConvenioNumeroRemessa", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ConvenioUtilizaVan", {u"", u"", TJSONTipoCampo::tpBoolean}},
    {u"Conta", {u"", u"", TJSONTipoCampo::tpInteger}},
    {u"ConvenioDensidaDeRemessa", {u"", u"", TJSONTipoCampo::tpInteger}},
    {u"ConvenioApiId", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ConvenioApiKey", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ConvenioApiSecret", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ConvenioEstacao", {u"", u"", TJSONTipoCampo::tpString}},
    {u"ConvenioNossoNumeroBanco", {u"", u"", TJSONTipoCampo::tpBoolean}},
};
}  // namespace

const TDeDadosParaJSON* TListaMapa::Busca(QStringView chave) const {
    for (const TEntradaMapa& e : entradas_)
        if (e.Chave == chave) return &e.Dados;
    return nullptr;
}

constinit const TListaMapa ListaCamposTitulo{kTitulo};
constinit const TListaMapa ListaCamposImpressao{kImpressao};
constinit const TListaMapa ListaCamposCedente{kCedente};
constinit const TListaMapa ListaCamposConta{kConta};
constinit const TListaMapa ListaCamposConvenio{kConvenio};

}  // namespace services
