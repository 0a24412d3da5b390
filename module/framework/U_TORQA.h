#pragma once
// U_TORQA: the small routines every screen uses to talk to the ERP's database: the current
// user and company, single values and records by key, configuration columns, sequence
// numbers, the scratch lists of TORQA.CLAUSULA_IN, the server clock, the hand-over of the
// host's connection parameters, and a few text and number helpers.
//
// Each routine that queries the database uses a query of its own on "Data_Base" for the one
// call (NovaQuery). Database errors go on to the caller (and so to the error dialog) unless a routine
// says otherwise.
//
// Table, key column and sequence names are put into SQL text, so they are checked against
// the identifier pattern first; column lists and extra conditions are the calling screen's
// own SQL and are taken as written. Key values are always bound.
#include "platform/base/DateTime.h"
#include "platform/base/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Params.h"

#include <QImage>
#include <QString>

#include <memory>

namespace db {
class TQuery;
}

using base::TDateTime;
using base::Variant;

// ------------------------------------------------------------------ the module's connection
// The name of the module's connection (the shared data module's Database1); every query of
// the module names it.
using db::kDataBase;
// A query on the module's connection, for one call.
std::unique_ptr<db::TQuery> NovaQuery();
// Runs an anonymous block (or any statement without result) on the module's connection.
void ExecutaBloco(const QString& Bloco);

// ------------------------------------------------------------------ database lookups
QString RetornaUsuario();        // USER
int RetornaCodigoUsuario();      // UID
Variant RetornaEmpresa();        // TORQA.PKG_TORQA.GET_EMPRESA (an integer)
// "<Todas>" for 0 or less; otherwise the company's name in upper case (empty when unknown).
QString RetornaNomeEmpresa(double CodigoEmpresa);
// The current company's logo when it is a bitmap; nullptr for none (never raises).
std::unique_ptr<QImage> RetornaLogotipoEmpresa();
TDateTime DataHoraServidor();    // SYSDATE

// The first column of "SELECT Campo FROM Tabela WHERE CampoChave = :1 [AND (Condicao)]" with
// the key bound as text; Null when there is no row.
Variant RetornaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave,
                     const QString& Condicao, const Variant& ValorChave);
// The same statement with a column list, the key bound with its own type. nullptr when there
// is no row; otherwise one input-output parameter per column, named like it, holding its
// value as text (empty for null).
std::unique_ptr<db::TParams> RetornaRegistro(const QString& Tabela, const QString& Campos, const QString& CampoChave,
                                             const QString& Condicao, const Variant& ValorChave);
// A column of TORQA.CONFIG_TORQA; Null when the table is empty.
Variant RetornaConfigTorqa(const QString& Campo);
// The next value of a sequence; any failure is "Sequence <name> não existe!".
double ProximoSequencial(const QString& Sequencia);
// True for 0 and for an active category; otherwise tells the user why and gives False.
bool CategoriaPedidoAtiva(double SequencialCategoria);
// The ATIVA of an entity, 0 when there is none.
int EntidadeAtiva(double IdEntidade);

// ------------------------------------------------------------------ scratch lists
void LimpaClausulaIn(int Chave);
// One value into the list `Chave`: numbers into NUMERO, dates into DATA, texts into CARACTER,
// bound as text. Any other value (Null, a Boolean, a blob) raises "Tipo de dado inválido!"
// before anything is written.
void InsereClausulaIn(int Chave, const Variant& Valor);

// ------------------------------------------------------------------ connection hand-over
// Reads the host's connection parameters from torqa.torqa_session (rows named "*BDE*..."),
// in N_VALUE order, as NAME=value lines with every "*BDE*" removed, and deletes those rows
// (also when there were none). Lines are separated by "\n".
QString LeParametrosSessao();

// ------------------------------------------------------------------ texts of queries
// Every occurrence, left to right, case-sensitive, never re-scanning what was inserted.
QString SubstituiTexto(const QString& Texto, const QString& Antigo, const QString& Novo);
// SubstituiTexto on each line of the query's SQL (an occurrence split over lines stays).
void SubstituiTextoSQL(db::TQuery& Query, const QString& Antigo, const QString& Novo);
// Each line trimmed and followed by one blank; the whole trimmed.
QString JuntaLinhas(const QString& Texto);
Variant EscolheValor(const Variant& Condicao, const Variant& SeVerdadeiro, const Variant& SeFalso);

// ------------------------------------------------------------------ records
// Whether the current record of the query really changed: a BLOB written counts in any
// state; in edit state a field whose text differs from its old value's; in insert state a
// field that is not null. False for no query, a closed or an empty one.
bool RegistroAlterado(const db::TQuery* Query);

// ------------------------------------------------------------------ numbers and files
// The whole part (toward zero) plus 1 when the remainder is 0.5 or more; a negative
// remainder never rounds (-2.7 gives -2). Valor is a currency value (4 decimals).
int ArredondaInteiro(double Valor);
// The temporary folder, with its trailing separator.
QString RetornaDiretorioTemporario();

// ------------------------------------------------------------------ controls
// Walks the container's controls, inner ones first: plain and data-aware edits (TEdit,
// TDBEdit) become read-only when Habilita is false; other edits and memos, buttons, speed
// buttons, radio groups, check boxes, date edits, lookup combos and data grids are enabled
// or disabled. Everything else (labels, panels, combos) is left as it is.
void HabilitaControles(QWidget* Container, bool Habilita);

// ------------------------------------------------------------------ preferences
// Per-user preferences of the plain check boxes (TCheckBox) found at any depth inside Grupo,
// one row of TORQA.PREFERENCIA_USUARIO per user and key Form: INI text, one section per
// check box named after it, "Checked=True|False", stored as Latin-1 bytes with CR LF lines.
void GravaPreferenciaUsuario(const QString& Form, QWidget* Grupo);
// Reads the user's row for Form, writes its bytes (none without a row) to the file
// RetornaDiretorioTemporario() + Form + ".INI" (kept afterwards) and sets each plain check box
// from its section; a box without a value, or with one that is not a Boolean text, keeps its
// state.
void CarregaPreferenciaUsuario(const QString& Form, QWidget* Grupo);
// The file CarregaPreferenciaUsuario writes for Form.
QString ArquivoPreferenciaUsuario(const QString& Form);
