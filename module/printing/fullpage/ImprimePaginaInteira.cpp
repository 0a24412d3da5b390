#include "module/printing/fullpage/ImprimePaginaInteira.h"

#include "module/framework/U_TORQA.h"
#include "module/printing/common/RegrasImpressao.h"
#include "module/printing/common/TextoImpressao.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/db/Query.h"
#include "platform/ui/Services.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace printing {

using hostforms::TF_CertificadoInspecao;

QString SqlTipoProdutoPaginaInteira(int programa) {
    const QString select = programa ? QStringLiteral("SELECT /*PRG# %1*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ").arg(programa)
                                    : QStringLiteral("SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ");
    return QStringList{select,
                       QStringLiteral("  FROM TORQA_MAT.NOTA_SAIDA NOTA "),
                       QStringLiteral("     , TORQA_VEN.ITEM_SAIDA_PRODUTO ITEM "),
                       QStringLiteral("     , TORQA_VEN.PRODUTO PROD"),
                       QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
                       QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO "),
                       QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO")}
        .join(QLatin1Char('\n'));
}

TFaixaObservacao FaixaObservacao(const TLayoutTipoProduto& tipo, int comprimento) {
    const int ultimaLinha = tipo.PrimeiraLinha + tipo.LinhasItens - 1;
    if (comprimento <= 0)
        return {0, ultimaLinha};
    const int largura = tipo.LarguraObservacao;
    if (comprimento > tipo.MaxLinhasObservacao * largura)
        return {0, tipo.PrimeiraLinha};  // too long for the bands: it follows the last row
    const int linhas = (comprimento + largura - 1) / largura;
    return {linhas, ultimaLinha - linhas};
}

namespace {

// The field names the engine reads, built once.
struct Campos {
    const QString SEQUENCIAL_PEDIDO = QStringLiteral("SEQUENCIAL_PEDIDO");
    const QString SEQUENCIAL_PRODUTO = QStringLiteral("SEQUENCIAL_PRODUTO");
    const QString CODIGO_EMPRESA = QStringLiteral("CODIGO_EMPRESA");
    const QString DESCRICAO = QStringLiteral("DESCRICAO");
    const QString PESO = QStringLiteral("PESO");
    const QString QUANTIDADE = QStringLiteral("QUANTIDADE");
    const QString NATUREZA_VOLUME = QStringLiteral("NATUREZA_VOLUME");
    const QString NOTAS = QStringLiteral("NOTAS");
    const QString CONSIGNATARIO = QStringLiteral("CONSIGNATARIO");
    const QString EMBARCADOR = QStringLiteral("EMBARCADOR");
    const QString REMETENTE = QStringLiteral("REMETENTE");
    const QString DESTINO = QStringLiteral("DESTINO");
    const QString DATA_EMISSAO = QStringLiteral("DATA_EMISSAO");
    const QString OBSERVACAO_CERTIFICADO = QStringLiteral("OBSERVACAO_CERTIFICADO");
    const QString PONTO_EMBARQUE = QStringLiteral("PONTO_EMBARQUE");
    const QString MARCA = QStringLiteral("MARCA");
    const QString ESTABELECIMENTO_ORIGEM = QStringLiteral("ESTABELECIMENTO_ORIGEM");
    const QString SIF = QStringLiteral("SIF");
    const QString PLACAS = QStringLiteral("PLACAS");
    const QString PLACA_VEICULO = QStringLiteral("PLACA_VEICULO");
    const QString NUMERO_LACRE = QStringLiteral("NUMERO_LACRE");
    const QString CIDADE = QStringLiteral("CIDADE");
    const QString IMPRIME_DADOS_CERTIFICADO = QStringLiteral("IMPRIME_DADOS_CERTIFICADO");
    const QString COMESTIVEL = QStringLiteral("COMESTIVEL");
};

const Campos& campos() {
    static const Campos c;
    return c;
}

QString textoConfigurado(const TTextoConfiguravel& t, std::optional<base::Settings>& settings) {
    if (!t.Chave)
        return QString::fromUtf8(t.Padrao);
    if (!settings)
        settings.emplace();
    return settings->value(QString::fromLatin1(t.Chave), QString::fromUtf8(t.Padrao));
}

class Impressao {
public:
    Impressao(TF_CertificadoInspecao& form, const TLayoutPaginaInteira& layout)
        : F(form), L(layout), Q(*form.Q_Relatorio), C(campos()) {}

    void run() {
        if (L.DefineGeometria && L.MomentoGeometria == mgAntesConsulta)
            defineGeometria();
        const bool comestivel = tipoProduto() == 1;
        if (L.DefineGeometria && L.MomentoGeometria == mgAposConsulta)
            defineGeometria();
        K = comestivel ? &L.Comestivel : &L.NaoComestivel;
        R = K->LinhasItens;
        Primeira = K->PrimeiraLinha;

        LinhaAtual = Primeira;
        Inicio = Primeira;
        N = 0;
        Contador = 0;
        zeraTotais();
        Q.First();

        leCabecalho();
        const TFaixaObservacao faixa = FaixaObservacao(*K, int(Observacao.size()));
        N = faixa.linhas;
        Inicio = faixa.inicio;
        const bool semObservacaoInicial = Observacao.isEmpty();
        if (L.MarcacaoLote == mlUnica)
            marcaLotes();

        while (!Q.Eof()) {
            ++Contador;
            if (L.MarcacaoLote == mlPorItem)
                marcaLotes();
            if (Contador + N > R && LinhaAtual - Primeira == R)
                quebraPagina(roQuebraItens);
            imprimeItem();
            Q.Next();
            ++LinhaAtual;
            F.VerificaDiversos();
            // The first page closes with the observation under its last R - n rows.
            while (!Observacao.isEmpty() && Contador == R - N) {
                if (LinhaAtual > Inicio && LinhaAtual - Primeira < R) {
                    imprimeLinhaObservacao();
                    ++LinhaAtual;
                } else {
                    break;
                }
            }
        }

        if (Contador != R - N) {
            // Composed again from the last row: the observation of the last order.
            Observacao = compoeObservacao();
            // With no observation at first there are no bands, and the pass below would
            // void page after page without ever reaching a line for this text: give it the
            // bands its own length asks for, so it prints once and the document ends.
            if (semObservacaoInicial && !Observacao.isEmpty()) {
                const TFaixaObservacao nova = FaixaObservacao(*K, int(Observacao.size()));
                N = nova.linhas;
                Inicio = nova.inicio;
            }
        }
        while (!Observacao.isEmpty() || LinhaAtual - Primeira < R) {
            if (LinhaAtual - Primeira == R) {
                quebraPagina(roQuebraObservacao);
                if (N > 0)
                    Inicio = Primeira + R - 1 - N;
            }
            if (LinhaAtual <= Inicio) {
                imprime(ciLinhaInutilizada, LinhaAtual,
                        ReplicaCaracter(QLatin1Char(K->CaracterInutilizacao), K->LarguraInutilizacao));
            } else {
                imprimeLinhaObservacao();
            }
            ++LinhaAtual;
        }
        rodape(roFinal);
    }

private:
    void defineGeometria() {
        F.RDprint1->TamanhoQteLinhas = L.TamanhoQteLinhas;
        F.RDprint1->TamanhoQteColunas = L.TamanhoQteColunas;
        F.RDprint1->TamanhoQteLPP = L.TamanhoQteLPP;
        F.RDprint1->FonteTamanhoPadrao = L.FonteTamanhoPadrao;
    }

    int tipoProduto() {
        auto q = NovaQuery();
        q->SQL.SetText(SqlTipoProdutoPaginaInteira(L.ProgramaConsultaTipo));
        q->ParamByName(C.SEQUENCIAL_PEDIDO)->SetAsInteger(Q.FieldByName(C.SEQUENCIAL_PEDIDO)->AsInteger());
        q->Open();
        if (q->IsEmpty()) {
            q.reset();
            ui::MessageDlg(QStringLiteral("Não há produtos para imprimir!"), ui::mtError, ui::mbOK);
            throw base::EAbort();
        }
        return int(q->FieldByName(C.COMESTIVEL)->AsInteger());
    }

    QString campo(const QString& nome) const { return Q.FieldByName(nome)->AsString(); }

    void leCabecalho() {
        const QString consignatario = F.edit_consignatario->Text();
        Consignatario = Trim(consignatario).isEmpty() ? campo(C.CONSIGNATARIO) : consignatario;

        bool embarcadorFixo = false;
        if (!K->EmbarcadorPorEmpresa.empty()) {
            const int64_t empresa = Q.FieldByName(C.CODIGO_EMPRESA)->AsInteger();
            for (const TEmbarcadorEmpresa& e : K->EmbarcadorPorEmpresa)
                if (e.CodigoEmpresa == empresa) {
                    Embarcador = textoConfigurado(e.Texto, Settings);
                    embarcadorFixo = true;
                    break;
                }
        }
        if (!embarcadorFixo) {
            const QString embarcador = F.edit_embarcador->Text();
            Embarcador = Trim(embarcador).isEmpty() ? campo(C.EMBARCADOR) : embarcador;
        }

        if (L.OrigemRemetente == orValor) {
            const QString remetente = F.edit_remetente->Text();
            Remetente = Trim(remetente).isEmpty() ? campo(C.REMETENTE) : remetente;
        } else {
            Remetente = textoConfigurado(L.TextoRemetente, Settings);
        }

        const base::TDateTime digitada = F.edit_data_emissao->Date();
        if (digitada > 0)
            Emissao = digitada;
        else if (L.PadraoDataEmissao == pdCampoDataEmissao)
            Emissao = Q.FieldByName(C.DATA_EMISSAO)->AsDateTime();
        else
            Emissao = base::Clock::Date();

        Observacao = compoeObservacao();
    }

    QString compoeObservacao() const {
        // The memo gives its lines joined by CR LF.
        QString memo = F.Memo1->Text();
        memo.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        if (L.AparaMemoObservacao)
            memo = Trim(memo);
        return Trim(memo + QLatin1Char(' ') + campo(C.OBSERVACAO_CERTIFICADO));
    }

    void marcaLotes() {
        const int programa = L.ProgramaMarcacaoLote;
        MarcaLotesItem(F, Q.FieldByName(C.SEQUENCIAL_PEDIDO)->AsInteger(), Q.FieldByName(C.SEQUENCIAL_PRODUTO)->AsInteger(),
                       TipoDocumento(F), F.NumeroDocumento,
                       MarcadorPrograma{programa, L.MarcaProgramaUpdate ? programa : 0});
    }

    void zeraTotais() { TotalPeso = TotalQuantidade = 0; }

    void quebraPagina(TRodape copia) {
        rodape(copia);
        LinhaAtual = Primeira;
        F.RDprint1->Novapagina();
        zeraTotais();
    }

    void imprime(TCampoImpresso c, int linha, const QString& texto) {
        const TPosicaoCampo& p = K->Elementos[c];
        F.RDprint1->ImpF(linha, K->DeslocamentoColuna + p.Coluna, texto, p.Fonte, print::clNone);
    }

    void imprimeItem() {
        const double peso = Q.FieldByName(C.PESO)->AsFloat();
        const double quantidade = Q.FieldByName(C.QUANTIDADE)->AsFloat();
        imprime(ciDescricao, LinhaAtual, campo(C.DESCRICAO));
        imprime(ciPeso, LinhaAtual, AlinhaDireita(base::FormatFloat(QStringLiteral(",0.000"), peso), 15));
        imprime(ciQuantidade, LinhaAtual, AlinhaDireita(base::FormatFloat(QStringLiteral(",0.00"), quantidade), 10));
        imprime(ciNaturezaVolume, LinhaAtual, campo(C.NATUREZA_VOLUME));
        TotalQuantidade += quantidade;
        TotalPeso += peso;
    }

    // The next observation line; an empty text once the observation is used up.
    void imprimeLinhaObservacao() {
        const int largura = K->LarguraObservacao;
        imprime(ciObservacao, LinhaAtual, F.RemoveQuebraLinha(Trim(Observacao.left(largura))));
        Observacao.remove(0, largura);
    }

    // ---- footer

    void rodapeEm(TCampoImpresso c, TRodape copia, TRamoDados ramo, const QString& texto, bool daEdicao = false) {
        const TPosicaoCampo& posicao = K->Elementos[c];
        int linha = posicao.Linha, coluna = posicao.Coluna;
        for (const TVariantePosicao& v : K->Variantes) {
            if (v.Campo != c || !(v.Copias & Copia(copia)) || !(v.Ramos & Ramo(ramo)))
                continue;
            if (v.Origem == otSemEdicao && daEdicao)
                continue;
            linha = v.Linha;
            coluna = v.Coluna;
            break;
        }
        F.RDprint1->ImpF(linha, K->DeslocamentoColuna + coluna, texto, posicao.Fonte, print::clNone);
    }

    QString consignatarioCortado(const QString& texto) const {
        return L.TamanhoConsignatario > 0 ? texto.left(L.TamanhoConsignatario) : texto;
    }

    void rodape(TRodape copia) {
        const TRamoDados ramo =
            F.Q_Verifica_Imprime_Dados->FieldByName(C.IMPRIME_DADOS_CERTIFICADO)->AsInteger() == 1 ? rdImprimeDados : rdPadrao;
        const bool desdobramento = F.CheckBox2->Checked();
        auto r = [&](TCampoImpresso c, const QString& texto, bool daEdicao = false) {
            rodapeEm(c, copia, ramo, texto, daEdicao);
        };

        const QString notas = F.edit_notas->Text();
        r(ciNotas, notas.isEmpty() ? campo(C.NOTAS) : notas);
        r(ciSerie, F.edSerie->Text());
        r(ciTotalPeso, AlinhaDireita(base::FormatFloat(QStringLiteral(",0.000"), TotalPeso), 15));
        r(ciTotalQuantidade, AlinhaDireita(base::FormatFloat(QStringLiteral(",0.00"), TotalQuantidade), 10));
        if (F.edGrau1->Text() != QLatin1String("0"))
            r(ciGrau, F.edGrau1->Text() + QLatin1Char(' ') + F.edGrau2->Text());
        r(ciPontoEmbarque, desdobramento ? F.edtPontoEmbarque->Text() : campo(C.PONTO_EMBARQUE));
        r(ciRemetente, desdobramento ? F.edtRemetente->Text() : Remetente);
        r(ciMarca, desdobramento ? F.edtMarca->Text() : campo(C.MARCA));

        const QString consignatario = F.edit_consignatario->Text();
        if (!consignatario.isEmpty())
            r(ciConsignatario, consignatarioCortado(consignatario), true);
        else if (F.Diversos)
            r(ciConsignatario, QStringLiteral("DIVERSOS"));
        else
            r(ciConsignatario, consignatarioCortado(Consignatario));

        r(ciEstabelecimentoOrigem, estabelecimentoOrigem(desdobramento));
        r(ciEmbarcador, desdobramento ? F.edtEmbarcador->Text() : Embarcador);
        r(ciTransporte, QStringLiteral("ROD: ") + campo(L.CampoPlaca == cpPlacas ? C.PLACAS : C.PLACA_VEICULO));

        const QString destino = F.edit_destino->Text();
        if (!destino.isEmpty())
            r(ciDestino, destino, true);
        else if (F.Diversos)
            r(ciDestino, QStringLiteral("DIVERSOS"));
        else
            r(ciDestino, campo(C.DESTINO));

        const base::TDateTime horaLacre = F.AdrockDateTimeEdit3->Time();
        if (horaLacre != 0)
            r(ciHoraLacre, base::TimeToStr(horaLacre));
        else if (*L.TextoSemHoraLacre)
            r(ciHoraLacre, QString::fromUtf8(L.TextoSemHoraLacre));
        r(ciNumeroLacre, campo(C.NUMERO_LACRE));
        const double vias = F.edVias->Value();
        if (vias > 0)
            r(ciVias, base::FormatFloat(QStringLiteral("00"), vias));

        // The city/date block of the branch.
        const bool emissao = K->DataBloco[copia][ramo] == dbEmissao;
        auto data = [&] { return emissao ? Emissao : base::Clock::Date(); };
        r(ciCidade, AlinhaDireita(F.Q_Empresa->FieldByName(C.CIDADE)->AsString(), 30));
        r(ciDia, base::FormatDateTime(QStringLiteral("dd"), data()));
        r(ciMes, NomeMes(DecompoeDataHora(data()).Mes));
        r(ciAno, base::FormatDateTime(QString::fromLatin1(L.FormatoAno).toLower(), data()));
    }

    QString estabelecimentoOrigem(bool desdobramento) const {
        if (desdobramento)
            return F.edtEstabelecimentoOrigem->Text();
        const QString origem = campo(C.ESTABELECIMENTO_ORIGEM);
        if (!origem.isEmpty())
            return origem;
        if (L.UsaEdtSIF && !Trim(F.EdtSIF->Text()).isEmpty())
            return QStringLiteral("SIF - ") + F.EdtSIF->Text();
        return QStringLiteral("SIF - ") + campo(C.SIF);
    }

    TF_CertificadoInspecao& F;
    const TLayoutPaginaInteira& L;
    db::TQuery& Q;
    const Campos& C;
    const TLayoutTipoProduto* K = nullptr;
    std::optional<base::Settings> Settings;

    int R = 0;
    int Primeira = 0;
    int LinhaAtual = 0;
    int Inicio = 0;  // LinhaInicioObservacao: the observation lines begin on the line after it
    int N = 0;       // observation lines reserved by the bands
    int Contador = 0;
    double TotalPeso = 0;
    double TotalQuantidade = 0;

    QString Consignatario, Embarcador, Remetente, Observacao;
    base::TDateTime Emissao = 0;
};

}  // namespace

void ImprimePaginaInteira(TF_CertificadoInspecao*& F_CertificadoInspecao, const TLayoutPaginaInteira& layout) {
    Impressao(*F_CertificadoInspecao, layout).run();
}

}  // namespace printing
