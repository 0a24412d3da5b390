#include "module/boleto/command/TituloJson.h"

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"

#include <QDate>
#include <QRegularExpression>

#include <functional>
#include <utility>
#include <vector>

namespace boletojson {
namespace {

using namespace boleto;

[[noreturn]] void falha(const QString& caminho, const QString& texto) {
    throw base::Exception(caminho + QStringLiteral(": ") + texto);
}

QString lerTexto(const Json& v, const QString& caminho) {
    if (!v.is_string()) falha(caminho, QStringLiteral("esperado um texto entre aspas"));
    return QString::fromStdString(v.get<std::string>());
}

int lerInteiro(const Json& v, const QString& caminho) {
    if (!v.is_number_integer()) falha(caminho, QStringLiteral("esperado um número inteiro"));
    const auto n = v.get<long long>();
    if (n < INT_MIN || n > INT_MAX) falha(caminho, QStringLiteral("número fora do intervalo"));
    return int(n);
}

bool lerBooleano(const Json& v, const QString& caminho) {
    if (!v.is_boolean()) falha(caminho, QStringLiteral("esperado true ou false"));
    return v.get<bool>();
}

base::TDateTime lerData(const Json& v, const QString& caminho) {
    static const QRegularExpression formato(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QString t = lerTexto(v, caminho);
    const auto m = formato.match(t);
    if (!m.hasMatch() || !QDate::isValid(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()))
        falha(caminho, QStringLiteral("data inválida \"%1\" (esperado aaaa-mm-dd)").arg(t));
    return base::EncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

TCurrency lerValor(const Json& v, const QString& caminho) {
    if (!v.is_string()) falha(caminho, QStringLiteral("esperado um valor decimal entre aspas, como \"1234.56\""));
    const QString t = QString::fromStdString(v.get<std::string>());
    TCurrency c;
    if (!TCurrency::TryParse(t, c))
        falha(caminho, QStringLiteral("valor inválido \"%1\" (esperado um decimal com ponto e até 4 casas)").arg(t));
    return c;
}

template <class E>
E lerEnum(const Json& v, const QString& caminho) {
    const QString t = lerTexto(v, caminho);
    if (auto e = EnumPorNome<E>(t)) return *e;
    QStringList nomes;
    for (int i = 0; i < NomesEnum<E>::quantidade; ++i) nomes << NomeEnum(E(i));
    falha(caminho, QStringLiteral("valor desconhecido \"%1\" (um de: %2)").arg(t, nomes.join(QStringLiteral(", "))));
}

// One published property: how a JSON value is written into the object.
template <class T>
using Campo = std::pair<const char*, std::function<void(T&, const Json&, const QString&)>>;
template <class T>
using Campos = std::vector<Campo<T>>;

template <class T>
void lerObjeto(T& alvo, const Json& json, const QString& caminho, const Campos<T>& campos) {
    if (!json.is_object()) falha(caminho.isEmpty() ? QStringLiteral("título") : caminho, QStringLiteral("esperado um objeto"));
    for (auto it = json.begin(); it != json.end(); ++it) {
        const QString chave = QString::fromStdString(it.key());
        const QString caminhoChave = caminho.isEmpty() ? chave : caminho + u'.' + chave;
        bool achou = false;
        for (const auto& [nome, ler] : campos) {
            if (chave == QLatin1String(nome)) {
                ler(alvo, it.value(), caminhoChave);
                achou = true;
                break;
            }
        }
        if (!achou) falha(caminhoChave, QStringLiteral("chave desconhecida"));
    }
}

template <class T>
Campo<T> texto(const char* nome, QString T::*m) {
    return {nome, [m](T& o, const Json& v, const QString& c) { o.*m = lerTexto(v, c); }};
}
template <class T>
Campo<T> inteiro(const char* nome, int T::*m) {
    return {nome, [m](T& o, const Json& v, const QString& c) { o.*m = lerInteiro(v, c); }};
}
template <class T>
Campo<T> data(const char* nome, base::TDateTime T::*m) {
    return {nome, [m](T& o, const Json& v, const QString& c) { o.*m = lerData(v, c); }};
}
template <class T>
Campo<T> valor(const char* nome, TCurrency T::*m) {
    return {nome, [m](T& o, const Json& v, const QString& c) { o.*m = lerValor(v, c); }};
}
template <class T, class E>
Campo<T> enumeracao(const char* nome, E T::*m) {
    return {nome, [m](T& o, const Json& v, const QString& c) { o.*m = lerEnum<E>(v, c); }};
}
template <class T>
Campo<T> somenteLeitura(const char* nome) {
    return {nome, [](T&, const Json&, const QString& c) { falha(c, QStringLiteral("propriedade somente leitura")); }};
}
template <class T, class S>
Campo<T> objeto(const char* nome, S T::*m, const Campos<S>& campos) {
    return {nome, [m, campos](T& o, const Json& v, const QString& c) { lerObjeto(o.*m, v, c, campos); }};
}

const Campos<TEndereco>& camposEndereco() {
    static const Campos<TEndereco> c = {
        texto("Rua", &TEndereco::Rua),
        texto("Numero", &TEndereco::Numero),
        texto("Complemento", &TEndereco::Complemento),
        texto("Bairro", &TEndereco::Bairro),
        texto("Cidade", &TEndereco::Cidade),
        {"Estado", [](TEndereco& e, const Json& v, const QString& c) { e.SetEstado(lerTexto(v, c)); }},
        {"CEP", [](TEndereco& e, const Json& v, const QString& c) { e.SetCEP(lerTexto(v, c)); }},
        texto("EMail", &TEndereco::EMail),
    };
    return c;
}

const Campos<TBanco>& camposBanco() {
    static const Campos<TBanco> c = {
        {"Codigo", [](TBanco& b, const Json& v, const QString& c) { b.SetCodigo(lerTexto(v, c)); }},
        somenteLeitura<TBanco>("Digito"),
        somenteLeitura<TBanco>("Nome"),
    };
    return c;
}

const Campos<TContaBancaria>& camposConta() {
    using C = TContaBancaria;
    static const Campos<C> c = {
        objeto("Banco", &C::Banco, camposBanco()),
        texto("CodigoAgencia", &C::CodigoAgencia),
        texto("DigitoAgencia", &C::DigitoAgencia),
        texto("PostoAgencia", &C::PostoAgencia),
        texto("NumeroConta", &C::NumeroConta),
        texto("DigitoConta", &C::DigitoConta),
        texto("BancoCorrespondente", &C::BancoCorrespondente),
        texto("CodigoAgenciaCorrespondente", &C::CodigoAgenciaCorrespondente),
        texto("DigitoAgenciaCorrespondente", &C::DigitoAgenciaCorrespondente),
        texto("NumeroContaCorrespondente", &C::NumeroContaCorrespondente),
        texto("DigitoContaCorrespondente", &C::DigitoContaCorrespondente),
        texto("CIP", &C::CIP),
        texto("NomeCliente", &C::NomeCliente),
        texto("TipoConta", &C::TipoConta),
        texto("UsoBanco", &C::UsoBanco),
        texto("TipoContrato", &C::TipoContrato),
        texto("NumeroContrato", &C::NumeroContrato),
        texto("DigitoContrato", &C::DigitoContrato),
        inteiro("ImprimirDigitoBoleto", &C::ImprimirDigitoBoleto),
        inteiro("NossoNumeroRegraPadrao", &C::NossoNumeroRegraPadrao),
        texto("BoletoResponsabilidade", &C::BoletoResponsabilidade),
    };
    return c;
}

// The party's properties, for a TPessoa or a TCedente.
template <class T>
Campos<T> camposPessoa() {
    return {
        enumeracao<T, TTipoInscricao>("TipoInscricao", &T::TipoInscricao),
        texto<T>("NumeroCPFCGC", &T::NumeroCPFCGC),
        texto<T>("Nome", &T::Nome),
        texto<T>("EnderecoCedente", &T::EnderecoCedente),
        texto<T>("RazaoSocial", &T::RazaoSocial),
        objeto<T, TEndereco>("Endereco", &T::Endereco, camposEndereco()),
        objeto<T, TContaBancaria>("ContaBancaria", &T::ContaBancaria, camposConta()),
    };
}

const Campos<TCedente>& camposCedente() {
    using C = TCedente;
    static const Campos<C> c = [] {
        Campos<C> r = camposPessoa<C>();
        r.push_back(texto("CodigoConvenio", &C::CodigoConvenio));
        r.push_back(texto("IdentificacaoEmpresa", &C::IdentificacaoEmpresa));
        r.push_back(texto("CodigoEmpresaBanco", &C::CodigoEmpresaBanco));
        r.push_back(texto("CodigoCedente", &C::CodigoCedente));
        r.push_back(texto("DigitoCodigoCedente", &C::DigitoCodigoCedente));
        r.push_back(texto("LinhaDigitavelRecibPagador", &C::LinhaDigitavelRecibPagador));
        r.push_back({"Cedente7posicoes", [](C& o, const Json& v, const QString& c) { o.Cedente7posicoes = lerBooleano(v, c); }});
        return r;
    }();
    return c;
}

const Campos<TTitulo>& camposTitulo() {
    using T = TTitulo;
    static const Campos<T> c = {
        enumeracao("TipoOcorrencia", &T::TipoOcorrencia),
        texto("OcorrenciaOriginal", &T::OcorrenciaOriginal),
        texto("MotivoRejeicaoComando", &T::MotivoRejeicaoComando),
        texto("LocalPagamento", &T::LocalPagamento),
        objeto("Cedente", &T::Cedente, camposCedente()),
        objeto<T, TPessoa>("Sacado", &T::Sacado, camposPessoa<TPessoa>()),
        objeto<T, TPessoa>("SacadoAvalista", &T::SacadoAvalista, camposPessoa<TPessoa>()),
        texto("SeuNumero", &T::SeuNumero),
        texto("NossoNumero", &T::NossoNumero),
        texto("NumeroDocumento", &T::NumeroDocumento),
        texto("Carteira", &T::Carteira),
        enumeracao("AceiteDocumento", &T::AceiteDocumento),
        enumeracao("ImprimeComprovanteEntrega", &T::ImprimeComprovanteEntrega),
        enumeracao("ImprimeFichaRegistro", &T::ImprimeFichaRegistro),
        enumeracao("EspecieDocumento", &T::EspecieDocumento),
        data("DataProcessamento", &T::DataProcessamento),
        data("DataDocumento", &T::DataDocumento),
        data("DataVencimento", &T::DataVencimento),
        data("DataOcorrencia", &T::DataOcorrencia),
        data("DataCredito", &T::DataCredito),
        data("DataAbatimento", &T::DataAbatimento),
        data("DataDesconto", &T::DataDesconto),
        data("DataMoraJuros", &T::DataMoraJuros),
        data("DataProtesto", &T::DataProtesto),
        data("DataBaixa", &T::DataBaixa),
        valor("ValorDocumento", &T::ValorDocumento),
        valor("ValorDespesaCobranca", &T::ValorDespesaCobranca),
        valor("ValorAbatimento", &T::ValorAbatimento),
        valor("ValorDesconto", &T::ValorDesconto),
        valor("ValorMoraJuros", &T::ValorMoraJuros),
        valor("ValorIOF", &T::ValorIOF),
        valor("ValorOutrasDespesas", &T::ValorOutrasDespesas),
        valor("ValorOutrosCreditos", &T::ValorOutrosCreditos),
        {"Instrucoes",
         [](T& o, const Json& v, const QString& c) {
             if (!v.is_array()) falha(c, QStringLiteral("esperada uma lista de textos"));
             QStringList linhas;
             for (size_t i = 0; i < v.size(); ++i) linhas << lerTexto(v[i], c + QStringLiteral("[%1]").arg(i));
             o.Instrucoes = linhas;
         }},
        enumeracao("EmissaoBoleto", &T::EmissaoBoleto),
        valor("DescontoAbatimento", &T::DescontoAbatimento),
        valor("ValorCobrado", &T::ValorCobrado),
        texto("Parcela", &T::Parcela),
        inteiro("TipoIdentificadorBoleto", &T::TipoIdentificadorBoleto),
        inteiro("CobrancaRegistrada", &T::CobrancaRegistrada),
        texto("DataJuliana", &T::DataJuliana),
        texto("ChaveASBACE", &T::ChaveASBACE),
        inteiro("GeraObsevacaoPadraoVariaveis", &T::GeraObsevacaoPadraoVariaveis),
        somenteLeitura<T>("CodigoBarra"),
        somenteLeitura<T>("DigitoNossoNumero"),
    };
    return c;
}

}  // namespace

void LerTitulo(const Json& json, TTitulo& titulo) {
    lerObjeto(titulo, json, QString(), camposTitulo());

    // The fields without which there is no bar code to compute.
    static const std::vector<std::vector<const char*>> obrigatorios = {
        {"Cedente", "ContaBancaria", "Banco", "Codigo"}, {"NossoNumero"}, {"DataVencimento"}, {"ValorDocumento"}};
    for (const auto& caminho : obrigatorios) {
        const Json* no = &json;
        QStringList nomes;
        for (const char* chave : caminho) {
            nomes << QLatin1String(chave);
            if (no && no->contains(chave)) no = &(*no)[chave];
            else no = nullptr;
        }
        if (!no) throw base::Exception(QStringLiteral("campo obrigatório ausente: %1").arg(nomes.join(u'.')));
    }
}

}  // namespace boletojson
