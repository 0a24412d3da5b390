// The collection's text report: the file's attributes and every title, to check a remittance
// or a return by eye.
#include "module/boleto/Cobranca.h"
#include "module/boleto/CobrancaRotinas.h"
#include "platform/base/Format.h"

namespace boleto {
namespace {

struct TLinhaOcorrencia {
    TTipoOcorrencia Tipo;
    const char* Texto;
};

constexpr TLinhaOcorrencia kOcorrencias[] = {
    {toRemessaRegistrar, "Registrar o título no banco"},
    {toRemessaBaixar, "Baixar o título no banco"},
    {toRemessaDebitarEmConta, "Debitar em conta"},
    {toRemessaConcederAbatimento, "Conceder abatimento"},
    {toRemessaCancelarAbatimento, "Cancelar abatimento"},
    {toRemessaConcederDesconto, "Conceder desconto"},
    {toRemessaCancelarDesconto, "Cancelar desconto"},
    {toRemessaAlterarVencimento, "Alterar vencimento"},
    {toRemessaProtestar, "Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, "Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, "Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, "Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, "Registro do título foi recusado"},
    {toRetornoComandoRecusado, "Comando recusado"},
    {toRetornoLiquidado, "O título foi liquidado"},
    {toRetornoBaixado, "O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, "Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, "Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, "Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, "Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, "Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, "Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, "Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, "Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, "Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, "Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, "Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, "Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, "Recebimento de instrução para protestar título"},
    {toRetornoProtestado, "Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, "Protesto sustado"},
    {toRetornoDebitoEmConta, "Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, "Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, "Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, "Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, "Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, "Juros dispensados"},
    {toRetornoManutencaoTituloVencido, "Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, "Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, "Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, "Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, "Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, "Débito de tarifas"},
    {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
};

QString ocorrencia(TTipoOcorrencia t) {
    for (const auto& o : kOcorrencias)
        if (o.Tipo == t) return QString::fromUtf8(o.Texto);
    return QStringLiteral("Outra ocorrência não identificada");
}

QString valor(TCurrency v) { return base::FormatFloat(QStringLiteral("#,##0.00"), double(v.Units()) / double(TCurrency::kEscala)); }
QString data(TDateTime d) { return base::DateToStr(d); }
bool preenchido(const QString& s) { return !s.trimmed().isEmpty(); }
bool positivo(TCurrency v) { return v > TCurrency(); }

void linhasParte(QStringList& r, const TPessoa& p) {
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        r << QStringLiteral(" Nome / CPF      : ") + p.Nome + QStringLiteral(" / ") +
                 AplicarMascara(u"!###\\.###\\.###\\.###\\-##;0; ", p.NumeroCPFCGC);
        break;
    case tiPessoaJuridica:
        r << QStringLiteral(" Nome / CNPJ     : ") + p.Nome + QStringLiteral(" / ") +
                 AplicarMascara(u"!##\\.###\\.###\\/####\\-##;0; ", p.NumeroCPFCGC);
        break;
    case tiOutro: r << QStringLiteral(" Nome / Inscrição: ") + p.Nome + QStringLiteral(" / ") + p.NumeroCPFCGC; break;
    }
    const TEndereco& e = p.Endereco;
    if (preenchido(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado() + e.CEP()))
        r << QStringLiteral(" Endereço        : ") + e.Rua + u' ' + e.Numero + u' ' + e.Complemento + QStringLiteral(" - ") +
                 e.Bairro + QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ") + e.Estado() + QStringLiteral(" - ") +
                 AplicarMascara(u"#####\\-###;0; ", e.CEP());
    const TContaBancaria& c = p.ContaBancaria;
    if (preenchido(c.Banco.Codigo()))
        r << QStringLiteral(" Banco/Ag./Conta : ") + c.Banco.Codigo() + u'-' + c.Banco.Digito() + QStringLiteral(" - ") +
                 c.Banco.Nome() + QStringLiteral(" / ") + c.CodigoAgencia.trimmed() + QStringLiteral(" / ") +
                 c.NumeroConta.trimmed() + u'-' + c.DigitoConta.trimmed();
}

void linhasTitulo(QStringList& r, const TTitulo& t) {
    r << QString();
    r << QStringLiteral("Tipo ocorrência  : ") + ocorrencia(t.TipoOcorrencia);
    const auto texto = [&r](const char* rotulo, const QString& v) {
        if (preenchido(v)) r << QString::fromUtf8(rotulo) + v;
    };
    texto("Motivo rejeição  : ", t.MotivoRejeicaoComando);
    texto("Seu número       : ", t.SeuNumero);
    if (preenchido(t.NossoNumero)) {
        QString nn = t.NossoNumero;
        if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1) nn += u'-' + t.CalcularDigitoNossoNumero();
        r << QStringLiteral("Nosso número     : ") + nn;
    }
    texto("Carteira         : ", t.Carteira);
    texto("Número documento : ", t.NumeroDocumento);
    const auto dataSet = [&r](const char* rotulo, TDateTime d) {
        if (d != 0) r << QString::fromUtf8(rotulo) + data(d);
    };
    const auto valorPositivo = [&r](const char* rotulo, TCurrency v) {
        if (positivo(v)) r << QString::fromUtf8(rotulo) + valor(v);
    };
    dataSet("Data documento   : ", t.DataDocumento);
    dataSet("Data vencimento  : ", t.DataVencimento);
    dataSet("Data ocorrência  : ", t.DataOcorrencia);
    dataSet("Data crédito     : ", t.DataCredito);
    r << QStringLiteral("Valor documento  : ") + valor(t.ValorDocumento);
    valorPositivo("Despesa cobrança : ", t.ValorDespesaCobranca);
    dataSet("Abatimento até   : ", t.DataAbatimento);
    valorPositivo("Valor abatimento : ", t.ValorAbatimento);
    if (positivo(t.ValorDesconto)) {
        if (t.DataDesconto != 0) {
            r << QStringLiteral("Desconto até     : ") + data(t.DataDesconto);
            r << QStringLiteral("Vr. desconto/dia : ") + valor(t.ValorDesconto);
        } else {
            r << QStringLiteral("Valor desconto   : ") + valor(t.ValorDesconto);
        }
    }
    if (positivo(t.ValorMoraJuros)) {
        if (t.DataMoraJuros != 0) {
            r << QStringLiteral("Juros a partir de: ") + data(t.DataMoraJuros);
            r << QStringLiteral("Valor juros/dia  : ") + valor(t.ValorMoraJuros);
        } else {
            r << QStringLiteral("Valor mora/juros : ") + valor(t.ValorMoraJuros);
        }
    }
    valorPositivo("Outros acréscimos: ", t.ValorOutrosCreditos);
    valorPositivo("Valor IOF        : ", t.ValorIOF);
    if (t.DataCredito != 0)
        r << QStringLiteral("Valor do crédito : ") +
                 valor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto + t.ValorMoraJuros +
                       t.ValorOutrosCreditos - t.ValorOutrasDespesas);
    dataSet("Protestar em     : ", t.DataProtesto);
    dataSet("Baixar em        : ", t.DataBaixa);
    r << QStringLiteral("CEDENTE");
    linhasParte(r, t.Cedente);
    if (preenchido(t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente))
        r << QStringLiteral(" Código cedente  : ") + t.Cedente.CodigoCedente.trimmed() + u'-' +
                 t.Cedente.DigitoCodigoCedente.trimmed();
    r << QStringLiteral("SACADO");
    linhasParte(r, t.Sacado);
    if (preenchido(t.Instrucoes.join(QString()))) {
        r << QStringLiteral("<INSTRUÇÕES>     :");
        r << t.Instrucoes.join(u'\n');
    }
    r << QString();
    r << QString(80, u'-');
}

}  // namespace

QStringList TCobranca::GerarRelatorio() const {
    QStringList r;
    r << QString(80, u'=') << QString();
    r << QStringLiteral("Nome do arquivo  : ") + NomeArquivo;
    r << QStringLiteral("Número do arquivo: ") + QString::number(NumeroArquivo);
    r << QStringLiteral("Data do arquivo  : ") + base::DateTimeToStr(DataArquivo);
    static const char* const kLayouts[] = {"CNAB240", "CNAB400", "Outro"};
    r << QStringLiteral("Layout do arquivo: ") + QLatin1String(kLayouts[LayoutArquivo]);
    static const char* const kMovimentos[] = {"Remessa", "Retorno", "Remessa - Teste", "Retorno - Teste", "Outro"};
    r << QStringLiteral("Tipo de movimento: ") + QLatin1String(kMovimentos[TipoMovimento]);
    r << QString() << QString(80, u'=');
    for (int i = 0; i < Titulos.Count(); ++i) linhasTitulo(r, Titulos[i]);
    return r;
}

}  // namespace boleto
