// A statement on a connection, in the manner of the dataset components: ":name"
// parameter markers (one parameter per marker, in order), values always bound, the
// command text logged at DEBUG when the connection logs, forward-only reading of the
// result, every failure raised as an Exception with the database's message and native
// error code (a lost connection as "Erro de conexão com Banco de Dados.", see TConexao).
//
// Texts bound as parameters are checked before they reach the driver, the same on every
// backend: a text holding a NUL character is refused, and so is a text longer than the
// column an INSERT or UPDATE writes it to (the marker standing alone as the value of a
// column in "INSERT INTO t (a, b) VALUES (:a, :b)" or "UPDATE t SET a = :a"; the sizes
// come from the database's catalogue, see TConexao::TamanhoDaColuna).
#pragma once

#include "frame/data/uConexao.h"
#include "frame/data/uDataPacket.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class Exception;

class TQuery
{
public:
    explicit TQuery(TConexao conexao, const QString& sql = {});
    ~TQuery();
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    const TConexao& Conexao() const { return FConexao; }

    void setSQL(const QString& sql);
    const QString& SQL() const { return FSql; }

    // Parameters in order of appearance of their markers.
    int ParamCount() const { return static_cast<int>(FNomes.size()); }
    const QString& ParamName(int i) const { return FNomes.at(i); }
    const QVariant& ParamValue(int i) const { return FValores.at(i); }
    // Positional values: exactly one per marker, else an Exception.
    void SetParams(const QVariantList& valores);
    // Sets every marker of that name (names compared without case).
    void ParamByName(const QString& nome, const QVariant& valor);
    void ClearParams();

    // Runs a statement that returns rows and stands on the first one.
    void Open();
    // Runs a statement that returns no rows; returns the number of rows it changed.
    int ExecSQL();
    void Close();
    // The three operations a data module runs: each takes the values of the markers in
    // order (none given: the values already set, e.g. by ParamByName), runs the statement
    // from the start and leaves the query closed.
    // A statement that returns rows: all of them as a data packet.
    TDataPacket Listar(const QVariantList& valores = {});
    // A statement that returns no rows: the number of rows it changed.
    int Executar(const QVariantList& valores = {});
    // A statement that hands back one value (a count, the key an insert returns); NULL
    // when it returns no row.
    QVariant Valor(const QVariantList& valores = {});
    bool Active() const { return FAtiva; }

    bool Eof() const { return !FNaLinha; }
    void Next();

    int FieldCount() const { return static_cast<int>(FCampos.size()); }
    // The field name spelled as the statement or the schema spells it.
    const QString& FieldName(int i) const { return FCampos.at(i); }
    // -1 when there is no such field (names compared without case).
    int FieldIndex(const QString& nome) const;
    QVariant Field(int i) const;
    // Raises an Exception naming the field when it does not exist.
    QVariant FieldByName(const QString& nome) const;

    // The statement as sent, with "?" in place of each marker.
    const QString& SqlPosicional() const { return FSqlPosicional; }
    QSqlQuery& Consulta() { return FConsulta; }

    // Splits a statement into its marker names and the text with "?" markers.
    static QString TraduzirMarcadores(const QString& sql, QStringList* nomes);
    // A value as the database receives it (dates as ISO text, booleans as 0/1).
    static QVariant ValorParaBanco(const QVariant& valor);
    // Whether a statement failed because a row still refers to the one it deletes, or
    // refers to a row that does not exist. Read from the error code, whatever the
    // language of the server's messages.
    static bool ViolacaoDeChaveEstrangeira(const Exception& erro);

    // The column an INSERT or UPDATE writes each marker's value to ("table", "column"),
    // one entry per marker; empty where a marker is not simply a column's value.
    struct TColunaAlvo
    {
        QString Tabela;
        QString Coluna;
    };
    static QList<TColunaAlvo> ColunasDosMarcadores(const QString& sql);

    // The refusal of a text parameter (a NUL, too long for its column), or empty.
    static QString RecusaDoTexto(const QString& texto, const TColunaAlvo& alvo, int tamanho);

private:
    // Reads the rows straight from the driver and leaves the query at its end.
    friend class TCargaPacote;

    void Preparar();
    bool Enviar();
    void VerificarTextos();

    TConexao FConexao;
    QString FSql;
    QString FSqlPosicional;
    QStringList FNomes;
    QVariantList FValores;
    QList<TColunaAlvo> FAlvos;
    QSqlQuery FConsulta;
    // FConsulta is a statement kept by its session (uComandosPreparados.h), lent until Close.
    bool FEmprestada = false;
    QString FSessao;
    QStringList FCampos;
    bool FAtiva = false;
    bool FNaLinha = false;
};
