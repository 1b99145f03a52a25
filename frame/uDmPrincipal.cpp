/*
 * Opens the database from the data-link file and hands the connection to the rest of the program.
 * The constructor reads the line, ConectarFD picks the backend and opens it, and the first
 * connected instance publishes itself in dmPrincipal and gives its connection to the data modules;
 * the clock is set last. The static routines reach that instance through exigirModulo, which
 * raises when there is none, and the generic query routines write their own log line before
 * running on an unlogged handle.
 */
#include "frame/uDmPrincipal.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/core/uIniFile.h"
#include "frame/core/uLinhaDataLink.h"
#include "frame/core/uPastas.h"
#include "frame/data/uModuloDados.h"
#include "frame/uLoggerSingleton.h"

#include <QDir>
#include <QTextStream>
#include <QFileInfo>

#include <ctime>

using namespace Qt::StringLiterals;

TdmPrincipal* dmPrincipal = nullptr;

namespace {
// The workstation clock; a refusal of the operating system is ignored.
void ajustarRelogioDoSistema(const QDateTime& quando)
{
    if (!quando.isValid())
        return;
    const qint64 ms = quando.toMSecsSinceEpoch();
    // The server's time comes in whole seconds: a clock already within a second of it (the
    // embedded database runs on this machine) would only lose its fraction.
    if (qAbs(ms - QDateTime::currentMSecsSinceEpoch()) < 1000)
        return;
    // The milliseconds are split into whole seconds and nanoseconds: 5250 ms gives 5 s and
    // 250000000 ns.
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ms / 1000);
    ts.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
    (void)::clock_settime(CLOCK_REALTIME, &ts);
}

TdmPrincipal::TAjusteRelogio& ajusteRelogio()
{
    // A function-local static is built on first use, so a replacement can be set before any
    // TdmPrincipal exists.
    static TdmPrincipal::TAjusteRelogio ajuste = ajustarRelogioDoSistema;
    return ajuste;
}

// Takes a date-time value as it stands and otherwise tries four text forms. A text with 10:20:30
// and no milliseconds fails the first form and matches the second. When none fits, QVariant's own
// conversion decides, and its failure gives an invalid time, which ajustarRelogioDoSistema
// ignores.
QDateTime paraDataHora(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    const QString t = v.toString().trimmed();
    for (const QString& formato : {u"yyyy-MM-dd HH:mm:ss.zzz"_s, u"yyyy-MM-dd HH:mm:ss"_s,
                                   u"yyyy-MM-ddTHH:mm:ss.zzz"_s, u"yyyy-MM-ddTHH:mm:ss"_s}) {
        const QDateTime dt = QDateTime::fromString(t, formato);
        if (dt.isValid())
            return dt;
    }
    return v.toDateTime();
}

// Turns a call made before the connection or after the module is freed into an exception instead
// of a null dereference.
TdmPrincipal& exigirModulo()
{
    if (!dmPrincipal || !dmPrincipal->Conectado())
        throw Exception(u"Banco de dados não conectado."_s);
    return *dmPrincipal;
}

QString semBrancosAoFim(const QString& texto)
{
    int fim = texto.size();
    while (fim > 0 && texto[fim - 1].isSpace())
        --fim;
    return texto.left(fim);
}
} // namespace

void TdmPrincipal::DefinirAjusteRelogio(TAjusteRelogio ajuste)
{
    // An empty function restores the default, so the stored one can be called without a check.
    ajusteRelogio() = ajuste ? std::move(ajuste) : TAjusteRelogio(ajustarRelogioDoSistema);
}

TdmPrincipal::TdmPrincipal(const QString& pasta)
{
    // Every command is logged from here on: the lines go to the text log.
    TLoggerSingleton::Instalar();
    // The path must end with a separator because file names are appended to it directly.
    FvlPath = pasta.isEmpty() ? PastaDoPrograma() : QDir(pasta).absolutePath() + u'/';
    // Failures in reading the file and in connecting both end as text in FErroConexao; a text left
    // there after this block is what marks the failure.
    try {
        const QString linha = LerLinhaDataLink(FvlPath + u"cntPrincipal.udl"_s);
        cntPrincipalAfterConnect(linha);
    } catch (const Exception& e) {
        FErroConexao = e.Message();
    } catch (const std::exception& e) {
        FErroConexao = QString::fromUtf8(e.what());
    }
    if (!FErroConexao.isEmpty()) {
        // Both handles are replaced with empty ones, so a failed instance keeps no connection.
        cntPrincipal.Close();
        cntPrincipal = TConexao();
        FDConnection1 = TConexao();
        LogError(QString::fromUtf8(MensagemErroConexao) + u' ' + FErroConexao);
        // The cause goes with the message, on the screen and on the terminal that started
        // the program, so that it can be mended without reading the log.
        QTextStream(stderr) << QString::fromUtf8(MensagemErroConexao) << u' '
                            << TDialogo::TextoParaTela(FErroConexao) << Qt::endl;
        TDialogo::MensagemComDetalhe(QString::fromUtf8(MensagemErroConexao), u"Erro"_s, FErroConexao);
        return;
    }
    FConectado = true;
    // Only the first connected instance registers itself; a further one leaves the global pointer
    // and the modules' connection alone.
    if (!dmPrincipal) {
        dmPrincipal = this;
        DefinirConexaoDosModulos(cntPrincipal);
    }
    // A failure to read the server's time is only logged: the connection stays usable and the
    // program goes on.
    try {
        SetDate();
    } catch (const Exception& e) {
        LogError(e.Message());
    }
}

TdmPrincipal::~TdmPrincipal()
{
    // The pointer and the modules' connection are withdrawn before the close, so a late static
    // call meets the exception of exigirModulo and not a closed connection. An instance that never
    // registered must not clear another's registration.
    if (dmPrincipal == this) {
        dmPrincipal = nullptr;
        DefinirConexaoDosModulos(TConexao());
    }
    cntPrincipal.Close();
}

QString TdmPrincipal::LerLinhaDataLink(const QString& arquivo)
{
    if (!QFileInfo(arquivo).isFile())
        throw Exception(u"Arquivo de conexão não encontrado: "_s + arquivo);
    const TIniFile ini(arquivo);
    if (!ini.Carregado())
        throw Exception(u"Arquivo de conexão ilegível: "_s + arquivo);
    if (!ini.ValueExists(u"oledb"_s, u"Provider"_s))
        throw Exception(u"Arquivo de conexão sem a chave Provider da seção oledb: "_s + arquivo);
    // The line itself begins with "Provider=", so the value of this key is the provider name
    // followed by all the other pairs, not the name alone.
    return ini.ReadString(u"oledb"_s, u"Provider"_s).trimmed();
}

TParametrosFD TdmPrincipal::CortarLinhaDataLink(const QString& linha)
{
    // Read as key=value pairs, so that a value holding a key's name or a ";" is kept whole.
    const TLinhaDataLink::TValores v = TLinhaDataLink::Cortar(linha);
    TParametrosFD p;
    // Only the exact text "(local)" is translated; other server names pass unchanged.
    p.Server = v.DataSource == u"(local)"_s ? u"Localhost"_s : v.DataSource;
    p.Database = v.InitialCatalog;
    p.User = v.UserId;
    p.Password = v.Password;
    return p;
}

QString TdmPrincipal::TextoDataLink(const QString& provider, const QString& dataSource,
                                    const QString& initialCatalog, const QString& userId,
                                    const QString& password)
{
    // Montar takes provider, password, user, catalogue and source, which is not the order of this
    // method's parameters.
    return u"[oledb]\r\n; Everything after this line is an OLE DB initstring\r\nProvider="_s +
           TLinhaDataLink::Montar({provider, password, userId, initialCatalog, dataSource}) + u"\r\n"_s;
}

void TdmPrincipal::cntPrincipalAfterConnect(const QString& linha)
{
    // ConectarFD may also return false without a text, when the opened connection reports itself
    // not connected; the message then carries no cause.
    if (!ConectarFD(linha))
        throw Exception(u"Não foi possível conectar o Banco de Dados"_s +
                        (FErroConexao.isEmpty() ? QString() : u": "_s + FErroConexao));
}

bool TdmPrincipal::ConectarFD(const QString& linha)
{
    // The provider (the text before the first ";") names the backend.
    const QString provider = linha.section(u';', 0, 0).trimmed();
    TParametrosConexao p;
    if (provider.compare(u"SQLite"_s, Qt::CaseInsensitive) == 0) {
        p.Backend = TBackend::SQLite;
    } else if (provider.compare(u"PostgreSQL"_s, Qt::CaseInsensitive) == 0) {
        p.Backend = TBackend::PostgreSQL;
    } else {
        // Only the start of it: a spoiled file may hold anything, of any size, before its first ";".
        constexpr int Mostrado = 80;
        FErroConexao = u"Provedor desconhecido: "_s +
                       (provider.size() > Mostrado ? provider.left(Mostrado) + u"..."_s : provider);
        return false;
    }
    const TParametrosFD fd = CortarLinhaDataLink(linha);
    p.Banco = fd.Database;
    p.Usuario = fd.User;
    p.Senha = fd.Password;
    if (p.Backend == TBackend::SQLite) {
        const QString arquivo = fd.Server.trimmed();
        // For SQLite the server is a file, and a relative path starts at the program folder:
        // dados/base.db under /opt/app/ becomes /opt/app/dados/base.db. An empty name stays empty,
        // or it would turn into the folder itself.
        p.Servidor = QDir::isAbsolutePath(arquivo) || arquivo.isEmpty() ? arquivo : FvlPath + arquivo;
    } else {
        p.Servidor = fd.Server.trimmed();
    }
    try {
        FDConnection1 = TConexao::Abrir(p);
    } catch (const Exception& e) {
        FErroConexao = e.Message();
        return false;
    }
    // Both names come from the one opening and differ only in whether their commands are logged.
    cntPrincipal = FDConnection1.ComLog(true);
    FDConnection1 = FDConnection1.ComLog(false);
    FErroConexao.clear();
    return FDConnection1.Connected();
}

void TdmPrincipal::SetDate()
{
    // The alias gives the column the same name whatever expression the dialect supplies.
    TQuery qryData(cntPrincipal, u"select "_s + cntPrincipal.Dialeto().Agora() + u" as Data"_s);
    qryData.Open();
    const QDateTime agora = paraDataHora(qryData.FieldByName(u"Data"_s));
    qryData.Close();
    ajusteRelogio()(agora);
}

TConexao TdmPrincipal::Principal()
{
    return exigirModulo().cntPrincipal;
}

TConexao TdmPrincipal::Secundaria()
{
    return exigirModulo().FDConnection1;
}

void TdmPrincipal::ExecuteSql(const QString& Sql, const QVariantList& Parameters)
{
    TdmPrincipal& dm = exigirModulo();
    TQuery cmd(dm.cntPrincipal.ComLog(false), Sql);
    cmd.SetParams(Parameters);
    // Logged before it runs, so a statement that fails still leaves its text. The values are not
    // logged here, unlike in LogADOQuery.
    LogDebug(semBrancosAoFim(Sql));
    cmd.ExecSQL();
}

void TdmPrincipal::InserirLogWMS(const QString& pDescricao, const QString& pDadosAdicionais,
                                 const QString& pAplicativo, const QString& pComputador, int pUsuario)
{
    // This is an SQL expression and not a value: it has to be part of the statement, since a bound
    // marker would send it as plain text.
    const QString agora = exigirModulo().cntPrincipal.Dialeto().Agora();
    ExecuteSql(u"insert into tbLogWMSEntrada (data_hora, descricao, dados_adicionais, nome_aplicativo, "
               "nome_computador, usuario_id) values ("_s +
                   agora +
                   u", :descricao, :dados_adicionais, :nome_aplicativo, :nome_computador, :usuario_id)"_s,
               {pDescricao, pDadosAdicionais, pAplicativo, pComputador, pUsuario});
}

void TdmPrincipal::RemoverLogWMSAntigo()
{
    // The comparison is strict, so a row exactly two months old stays.
    const TDialetoSql& d = exigirModulo().cntPrincipal.Dialeto();
    ExecuteSql(u"delete from tbLogWMSEntrada where data_hora < "_s + d.SomarMeses(d.Agora(), u"-2"_s));
}

QVariant TdmPrincipal::ExecuteScalar(const QString& Sql, const QVariant& DefaultIfNull,
                                     const QVariantList& Params)
{
    TdmPrincipal& dm = exigirModulo();
    TQuery qry(dm.cntPrincipal.ComLog(false), Sql);
    qry.SetParams(Params);
    LogADOQuery(qry);
    qry.Open();
    // The default covers a result without rows or columns as well as a null first value.
    QVariant resultado = DefaultIfNull;
    if (!qry.Eof() && qry.FieldCount() > 0) {
        const QVariant v = qry.Field(0);
        if (v.isValid() && !v.isNull())
            resultado = v;
    }
    qry.Close();
    return resultado;
}

std::unique_ptr<TQuery> TdmPrincipal::GetDataSet(const QString& Sql, const QVariantList& Parameters)
{
    TdmPrincipal& dm = exigirModulo();
    auto qry = std::make_unique<TQuery>(dm.cntPrincipal.ComLog(false), Sql);
    qry->SetParams(Parameters);
    LogADOQuery(*qry);
    qry->Open();
    // The query is returned already open, so the caller reads it directly, without another Open.
    return qry;
}

void TdmPrincipal::LogADOQuery(const TQuery& pQry)
{
    QStringList pares;
    for (int i = 0; i < pQry.ParamCount(); ++i) {
        const QVariant& v = pQry.ParamValue(i);
        // Values are shown in the form the database receives, giving a line such as "statement |
        // [pA=5, pB=NULL]".
        const QString valor = (!v.isValid() || v.isNull()) ? u"NULL"_s : TQuery::ValorParaBanco(v).toString();
        pares.append(pQry.ParamName(i) + u'=' + valor);
    }
    const QString texto = semBrancosAoFim(pQry.SQL());
    LogDebug(pares.isEmpty() ? texto : texto + u" | ["_s + pares.join(u", "_s) + u']');
}

QVariant TdmPrincipal::QryAutorizhedNewVersion(int pCdModulo, const QString& pVersao)
{
    TQuery atualizar(cntPrincipal, u"update TbModulo set Versao = :pVersao where cdModulo = :pCdModulo"_s);
    atualizar.ParamByName(u"pVersao"_s, pVersao);
    atualizar.ParamByName(u"pCdModulo"_s, pCdModulo);
    atualizar.ExecSQL();
    TQuery ler(cntPrincipal, u"select Versao from TbModulo where cdModulo = :pCdModulo"_s);
    ler.ParamByName(u"pCdModulo"_s, pCdModulo);
    ler.Open();
    // A module with no row is not created by the update: it changes nothing, and the result is an
    // invalid QVariant.
    return ler.Eof() ? QVariant() : ler.FieldByName(u"Versao"_s);
}
