// The main data module: the one database connection under its two names, opened from the
// data-link file "cntPrincipal.udl" of the program folder, the workstation clock set from
// the server, and the generic query routines.
#pragma once

#include "frame/data/uConexao.h"
#include "frame/data/uQuery.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

// The four values cut out of the data-link line for the second connection.
struct TParametrosFD
{
    QString Server;
    QString Database;
    QString User;
    QString Password;
};

class TdmPrincipal
{
public:
    // Opens both connection names and sets the clock. On failure it shows the connection
    // error and Conectado() stays false: the program then ends.
    explicit TdmPrincipal(const QString& pasta = {});
    ~TdmPrincipal();
    TdmPrincipal(const TdmPrincipal&) = delete;
    TdmPrincipal& operator=(const TdmPrincipal&) = delete;

    bool Conectado() const { return FConectado; }
    // Why the connection failed (logged; the user sees only the connection message).
    const QString& ErroConexao() const { return FErroConexao; }

    // The program folder with its trailing separator.
    const QString& vlPath() const { return FvlPath; }

    // The main connection (every command logged at DEBUG) and the second name of the
    // same connection (not logged).
    TConexao cntPrincipal;
    TConexao FDConnection1;

    // The main connection and the second connection name of the one instance; raise when the
    // database is not connected. Data modules and business classes reach the database so.
    static TConexao Principal();
    static TConexao Secundaria();

    static void ExecuteSql(const QString& Sql, const QVariantList& Parameters = {});
    static QVariant ExecuteScalar(const QString& Sql, const QVariant& DefaultIfNull,
                                  const QVariantList& Params = {});
    // An open query that the caller owns.
    static std::unique_ptr<TQuery> GetDataSet(const QString& Sql, const QVariantList& Parameters = {});
    static void LogADOQuery(const TQuery& pQry);

    // One row of the event log (tbLogWMSEntrada) with the server's time.
    static void InserirLogWMS(const QString& pDescricao, const QString& pDadosAdicionais,
                              const QString& pAplicativo, const QString& pComputador, int pUsuario);
    // Deletes the event log rows older than two months.
    static void RemoverLogWMSAntigo();

    // Writes the program version into TbModulo for the module and reads it back.
    QVariant QryAutorizhedNewVersion(int pCdModulo, const QString& pVersao);

    // The value of key Provider of section oledb of a data-link file; raises when the
    // file or the key cannot be read.
    static QString LerLinhaDataLink(const QString& arquivo);
    // The cutting of the data-link line into the second connection's parameters.
    static TParametrosFD CortarLinhaDataLink(const QString& linha);
    // The text of the data-link file for a backend (as the run script writes it).
    static QString TextoDataLink(const QString& provider, const QString& dataSource,
                                 const QString& initialCatalog = {}, const QString& userId = {},
                                 const QString& password = {});

    // The seam that sets the workstation clock; tests replace it. Failures are ignored.
    using TAjusteRelogio = std::function<void(const QDateTime&)>;
    static void DefinirAjusteRelogio(TAjusteRelogio ajuste);

    static constexpr const char* MensagemErroConexao = "Erro de conexão com Banco de Dados.";

private:
    void cntPrincipalAfterConnect(const QString& linha);
    bool ConectarFD(const QString& linha);
    void SetDate();

    QString FvlPath;
    bool FConectado = false;
    QString FErroConexao;
};

// The one instance for the whole run (null before it is created and after it is freed).
extern TdmPrincipal* dmPrincipal;
