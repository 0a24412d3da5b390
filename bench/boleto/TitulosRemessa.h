#pragma once
// The remittance benchmark's titles, shared with the differential test of the batch path:
// n distinct titles of one bank whose fields vary with the index (accented names, empty and
// long texts, every instruction the layout has a code for, discounts, interest, protest and
// write-off dates, both kinds of party).
#include "module/boleto/Cobranca.h"
#include "platform/base/DateTime.h"

namespace boleto::bench {

inline void CriarTitulosRemessa(TTituloList& lista, const char* banco, int n) {
    static const TTipoOcorrencia kItau[] = {toRemessaRegistrar, toRemessaBaixar, toRemessaConcederAbatimento,
                                            toRemessaAlterarVencimento, toRemessaProtestar, toRemessaDispensarJuros};
    static const TTipoOcorrencia k104[] = {toRemessaRegistrar, toRemessaBaixar, toRemessaConcederDesconto,
                                           toRemessaCancelarInstrucaoProtesto, toRemessaAlterarNomeEnderecoSacado};
    static const TEspecieDocumento kEspecies[] = {edDuplicataMercantil, edNotaPromissoria, edRecibo, edOutros,
                                                  edDuplicataServicoIndicacao, edCheque, edFatura};
    static const char* const kNomes[] = {"Açougue São José Ltda", "Frigorífico Boi Gordo", "Mercado Irmãos Ávila",
                                         "Casa de Carnes Três Corações Comércio de Alimentos", ""};
    const bool caixa = QLatin1String(banco) == QLatin1String("104");
    const base::TDateTime base = base::EncodeDate(2025, 1, 10);
    for (int i = 0; i < n; ++i) {
        TTitulo t;
        TContaBancaria& conta = t.Cedente.ContaBancaria;
        conta.Banco.SetCodigo(QString::fromLatin1(banco));
        conta.CodigoAgencia = QString::number(100 + (i * 7) % 9000);
        conta.DigitoAgencia = QString::number(i % 10);
        conta.NumeroConta = QString::number(10000 + (i * 37) % 90000);
        conta.DigitoConta = QString::number(i % 7);
        t.Cedente.Nome = QString::fromUtf8(kNomes[i % 4]);
        t.Cedente.TipoInscricao = i % 3 ? tiPessoaJuridica : tiPessoaFisica;
        t.Cedente.NumeroCPFCGC = QString::number(12345678000100LL + i);
        t.Cedente.CodigoCedente = QString::number(100000 + (i * 13) % 900000);
        t.Cedente.DigitoCodigoCedente = QString::number(i % 9);
        t.Cedente.CodigoEmpresaBanco = QString::number(10000000 + (i * 3) % 90000000);
        t.Cedente.Cedente7posicoes = i % 2 == 0;
        t.Carteira = caixa ? QStringLiteral("14") : QString::number(100 + i % 90);
        t.NossoNumero = QString::number(caixa ? 1000000 + i * 7 : 10000000 + i);
        t.SeuNumero = QString::number(500000 + i);
        t.NumeroDocumento = QStringLiteral("NF-%1/%2").arg(i).arg(i % 12 + 1);
        t.TipoOcorrencia = caixa ? k104[i % 5] : kItau[i % 6];
        t.EspecieDocumento = kEspecies[i % 7];
        t.AceiteDocumento = i % 2 ? adSim : adNao;
        t.EmissaoBoleto = TEmissaoBoleto(i % 4);
        t.DataDocumento = base + i % 30;
        t.DataVencimento = base + 30 + i % 200;
        t.ValorDocumento = TCurrency::FromCents(1000 + (i * 7919LL) % 99999999);
        if (i % 3 == 0) {
            t.ValorMoraJuros = TCurrency::FromCents(10 + i % 500);
            if (i % 6 == 0) t.DataMoraJuros = t.DataVencimento + 1;
        }
        if (i % 4 == 0) {
            t.ValorDesconto = TCurrency::FromCents(100 + i % 1000);
            if (i % 8 == 0) t.DataDesconto = t.DataVencimento - 5;
        }
        if (i % 5 == 0) t.ValorIOF = TCurrency::FromCents(i % 100);
        if (i % 7 == 0) t.ValorAbatimento = TCurrency::FromCents(50 + i % 300);
        if (i % 9 == 0) t.DataProtesto = t.DataVencimento + 1 + i % 60;
        if (i % 11 == 0) t.DataBaixa = t.DataVencimento + 1 + i % 900;
        TPessoa& s = t.Sacado;
        s.Nome = QString::fromUtf8(kNomes[(i + 1) % 5]) + QString::number(i);
        s.TipoInscricao = TTipoInscricao(i % 3);
        s.NumeroCPFCGC = QString::number(10000000000LL + i * 3);
        s.Endereco.Rua = i % 10 ? QStringLiteral("Avenida Goiás") : QString();
        s.Endereco.Numero = QString::number(i % 2000);
        s.Endereco.Complemento = i % 4 ? QString() : QStringLiteral("Sala %1").arg(i % 40);
        s.Endereco.Bairro = QStringLiteral("Setor Central");
        s.Endereco.Cidade = i % 2 ? QStringLiteral("Goiânia") : QStringLiteral("Anápolis");
        s.Endereco.SetEstado(QStringLiteral("GO"));
        s.Endereco.SetCEP(QString::number(74000000 + i % 99999));
        t.Instrucoes = QStringList{QStringLiteral("Não receber após o vencimento")};
        lista.Add(t);
    }
}

}  // namespace boleto::bench
