/*
 * Loads a receipt, searches receipts and lists their contents, leaving the SQL to TdmEntrada. The
 * static searches turn typed texts into a filter, raising input errors before the query runs.
 * PegarEntrada fills a new object from one row, keeping only the codes of supplier and type, which
 * their getters turn into objects on first use. The lists and the status writes work from FCodigo
 * alone, so it must be set before they are called.
 */
#include "stock/uTEntrada.h"

#include "frame/core/uException.h"
#include "frame/uFuncoes.h"
#include "frame/uTImpressaoStatus.h"
#include "masterdata/uTFornecedor.h"
#include "stock/uDmEntrada.h"
#include "stock/uTEntradaStatus.h"
#include "stock/uTEntradaTipo.h"
#include "stock/uTSegregadoMotivo.h"

using namespace Qt::StringLiterals;

namespace {
// A moment the statement hands back as a date-time or as "yyyy-mm-dd hh:mm:ss" text.
QDateTime momento(const QVariant& pValor)
{
    if (pValor.isNull())
        return {};
    // The text must match the format exactly, as "2024-03-05 14:30:00" does; any other text gives
    // an invalid QDateTime instead of an error.
    if (pValor.typeId() == QMetaType::QString)
        return QDateTime::fromString(pValor.toString(), u"yyyy-MM-dd HH:mm:ss"_s);
    return pValor.toDateTime();
}

// An hour the statement hands back as a time or as "hh:mm:ss" text, as "hh:mm:ss" ("" when none).
QString hora(const QVariant& pValor)
{
    if (pValor.isNull())
        return {};
    if (pValor.typeId() == QMetaType::QTime)
        return pValor.toTime().toString(u"HH:mm:ss"_s);
    // Text is passed on unchanged, so PegarEntrada can parse it only when it already reads as
    // "hh:mm:ss".
    return pValor.toString();
}
} // namespace

TEntrada::TEntrada() = default;

TEntrada::~TEntrada() = default;

bool TEntrada::DataEmBranco(const QString& pTexto)
{
    // Only the mask characters are dropped: "__/__/____" becomes "" and is blank, while
    // "1_/__/____" leaves "1" and goes on to be read as a date.
    return QString(pTexto).remove(u'/').remove(u'_').trimmed().isEmpty();
}

QDate TEntrada::LerData(const QString& pTexto, const QString& pMensagem)
{
    try {
        return ValidarData(pTexto, pMensagem);
    } catch (const Exception&) {
        // The temporary object gives this static function access to the instance logger. That call
        // has to raise, since no date is returned on this path.
        TEntrada().LogExceptionSemPrefixo(pMensagem);
    }
}

QString TEntrada::PadraoData(const QString& pTexto, const QString& pMensagem)
{
    // "05/03/2024" gives "2024-03-05"; the blank test comes first because LerData would treat an
    // empty text as a date to validate.
    return DataEmBranco(pTexto) ? u"%"_s : LerData(pTexto, pMensagem).toString(u"yyyy-MM-dd"_s);
}

bool TEntrada::PorCodigoOuNota(QString& pCodigo, QString& pNotaFiscal)
{
    // Both texts are normalised before the test. Doing it inside the || would skip the invoice
    // number whenever a code is given, leaving a blank one without its "%".
    ValidarParametroTexto(pCodigo);
    ValidarParametroTexto(pNotaFiscal);
    return pCodigo != u"%"_s || pNotaFiscal != u"%"_s;
}

TFornecedor* TEntrada::Fornecedor()
{
    // Code 0 is looked up too; only a negative code, the -1 of a fresh object, means there is
    // nothing to load. The receipt keeps ownership of the object returned.
    if (!FFornecedor && FCodigoFornecedor >= 0)
        FFornecedor = TFornecedor::PegarFornecedor(FCodigoFornecedor);
    return FFornecedor.get();
}

void TEntrada::setFornecedor(std::unique_ptr<TFornecedor> valor)
{
    FFornecedor = std::move(valor);
    // The code is read from the member because valor is already empty after the move.
    FCodigoFornecedor = FFornecedor ? FFornecedor->Codigo() : 0;
}

TEntradaTipo* TEntrada::Tipo()
{
    // Unlike the supplier, a type code of 0 means none and is not looked up.
    if (!FTipo && FCodigoTipo > 0)
        FTipo = TEntradaTipo::PegarTipo(FCodigoTipo);
    return FTipo.get();
}

void TEntrada::setTipo(std::unique_ptr<TEntradaTipo> valor)
{
    FTipo = std::move(valor);
    FCodigoTipo = FTipo ? FTipo->Codigo() : 0;
}

void TEntrada::setStatus(std::unique_ptr<TEntradaStatus> valor)
{
    FStatus = std::move(valor);
}

void TEntrada::setImpressao(std::unique_ptr<TImpressaoStatus> valor)
{
    FImpressao = std::move(valor);
}

void TEntrada::setMotivoSegregado(std::unique_ptr<TSegregadoMotivo> valor)
{
    FMotivoSegregado = std::move(valor);
}

std::unique_ptr<TEntrada> TEntrada::PegarEntrada(const QString& pCodigo)
{
    bool numero = false;
    // toInt also fails on empty text and on numbers beyond the int range, so "3000000000" is
    // refused while " 123 " is read as 123.
    const int codigo = pCodigo.trimmed().toInt(&numero);
    if (!numero)
        TEntrada().LogExceptionSemPrefixo(u"Código da Entrada inválido!"_s);
    const TDataPacket p = TdmEntrada::Modulo().Pegar(codigo);
    if (p.IsEmpty())
        TEntrada().LogExceptionSemPrefixo(u"Entrada não encontrada!"_s);

    auto e = std::make_unique<TEntrada>();
    e->FCodigo = p.AsInteger(0, u"cdEntrada"_s);
    e->FData = p.Value(0, u"dtEntrada"_s).toDateTime();
    e->FNotaFiscal = p.AsString(0, u"nrNotaFiscal"_s);
    e->FDataNotaFiscal = p.Value(0, u"dtNotaFiscal"_s).toDateTime();
    e->FDataConferencia = p.Value(0, u"dtConferencia"_s).toDateTime();
    // A missing arrival leaves the date null, which the test of isValid below relies on.
    if (!p.IsNull(0, u"DtChegadaCarga"_s))
        e->FDtChegadaCarga = p.AsDate(0, u"DtChegadaCarga"_s);
    e->FHrChegadaCarga = hora(p.Value(0, u"HrChegadaCarga"_s));
    if (e->FDtChegadaCarga.isValid()) {
        const QTime chegada = QTime::fromString(e->FHrChegadaCarga, u"HH:mm:ss"_s);
        // An hour that is missing or unreadable counts as midnight: 05/03/2024 with "" gives
        // 05/03/2024 00:00. Without a date the combined moment stays null, even if an hour is
        // stored.
        e->FChegaCarga = QDateTime(e->FDtChegadaCarga, chegada.isValid() ? chegada : QTime(0, 0));
    }
    e->FTpMarcacao = p.AsInteger(0, u"TpMarcacao"_s);
    const int status = p.AsInteger(0, u"cdEntradaStatus"_s);
    // The status has to be read first, as it picks which of the two start columns applies.
    e->FInicioConferencia =
        momento(p.Value(0, status == 2 ? u"DtConfIniArmazenada"_s : u"DtConfIniTrabalho"_s));
    e->FFinalConferencia = momento(p.Value(0, u"DtConfFin"_s));
    e->FStatus = std::make_unique<TEntradaStatus>(status, p.AsString(0, u"nmEntradaStatus"_s));
    e->FImpressao = std::make_unique<TImpressaoStatus>(p.AsInteger(0, u"cdImpressaoStatus"_s),
                                                       p.AsString(0, u"nmImpressaoStatus"_s));
    // Code 0 stands for no reason and leaves the pointer null, so callers must test
    // MotivoSegregado() before using it.
    if (const int motivo = p.AsInteger(0, u"cdSegregadoMotivo"_s); motivo != 0)
        e->FMotivoSegregado =
            std::make_unique<TSegregadoMotivo>(motivo, p.AsString(0, u"nmSegregadoMotivo"_s));
    e->FCodigoTipo = p.AsInteger(0, u"cdEntradaTipo"_s);
    e->FCodigoFornecedor = p.AsInteger(0, u"cdFornecedor"_s);
    return e;
}

TDataPacket TEntrada::Pesquisar(QString pCodigo, QString pDataEntradaIni, QString pDataEntradaFim,
                                QString pNotaFiscal, QString pDataNotaFiscal, QString pCodigoFornecedor,
                                QString pFornecedor, QString pCodigoEntradaTipo, QString pCodigoEntradaStatus,
                                QString pCodigoImpressaoStatus, QString pCodigoProduto)
{
    // 1. A code or an invoice number ignores every date.
    if (PorCodigoOuNota(pCodigo, pNotaFiscal)) {
        // The parameters are copies, so clearing them does not touch the caller's texts. It
        // happens before any date is read, so a bad date typed beside a code raises nothing.
        pDataEntradaIni.clear();
        pDataEntradaFim.clear();
        pDataNotaFiscal.clear();
    }
    TdmEntrada::TFiltroPesquisa f;
    // 2. The receipt dates: both or none.
    const QString dataInvalida = u"Data da Entrada inválida!"_s;
    const bool semInicio = DataEmBranco(pDataEntradaIni);
    const bool semFim = DataEmBranco(pDataEntradaFim);
    if (!semInicio)
        f.DataInicial = LerData(pDataEntradaIni, dataInvalida);
    if (!semFim)
        f.DataFinal = LerData(pDataEntradaFim, dataInvalida);
    // Tested after both dates are read, so an invalid start with a blank end reports the invalid
    // date and not the missing one.
    if (semInicio != semFim)
        TEntrada().LogExceptionSemPrefixo(u"Preencha a data inicial e final"_s);
    // 3. The invoice date.
    f.DataNotaFiscal =
        DataEmBranco(pDataNotaFiscal)
            ? u"%"_s
            : LerData(pDataNotaFiscal, u"Data da Nota Fiscal inválida!"_s).toString(u"yyyy-MM-dd"_s);
    // 4. The other filters.
    ValidarParametroTexto(pCodigoFornecedor);
    ValidarParametroTexto(pFornecedor);
    ValidarParametroTexto(pCodigoEntradaTipo);
    ValidarParametroTexto(pCodigoEntradaStatus);
    ValidarParametroTexto(pCodigoImpressaoStatus);
    ValidarParametroTexto(pCodigoProduto);
    // The code and the invoice number were already normalised by PorCodigoOuNota at the top.
    f.Codigo = pCodigo;
    f.NotaFiscal = pNotaFiscal;
    f.CodigoFornecedor = pCodigoFornecedor;
    f.Fornecedor = pFornecedor;
    f.Tipo = pCodigoEntradaTipo;
    f.Status = pCodigoEntradaStatus;
    f.Impressao = pCodigoImpressaoStatus;
    f.Produto = pCodigoProduto;
    return TdmEntrada::Modulo().Pesquisar(f);
}

TDataPacket TEntrada::Pesquisar(const QString& pCodigo, const QString& pDataEntrada,
                                const QString& pNotaFiscal, const QString& pDataNotaFiscal,
                                const QString& pCodigoFornecedor, const QString& pFornecedor,
                                const QString& pCodigoEntradaTipo, const QString& pCodigoEntradaStatus,
                                const QString& pCodigoImpressaoStatus, const QString& pCodigoProduto)
{
    // With the same text at both ends they are blank or filled together, so the error about a
    // missing end cannot arise here.
    return Pesquisar(pCodigo, pDataEntrada, pDataEntrada, pNotaFiscal, pDataNotaFiscal, pCodigoFornecedor,
                     pFornecedor, pCodigoEntradaTipo, pCodigoEntradaStatus, pCodigoImpressaoStatus,
                     pCodigoProduto);
}

TDataPacket TEntrada::PesquisarColetor(const QString& pCodigo, const QString& pDataEntrada,
                                       const QString& pNotaFiscal, const QString& pDataNotaFiscal,
                                       const QString& pCodigoFornecedor, const QString& pFornecedor,
                                       const QString& pCodigoEntradaTipo,
                                       const QString& /*pCodigoEntradaStatus*/,
                                       const QString& /*pCodigoImpressaoStatus*/,
                                       const QString& /*pCodigoProduto*/)
{
    TdmEntrada::TFiltroPesquisa f;
    f.Codigo = pCodigo;
    f.NotaFiscal = pNotaFiscal;
    // Works on the copies in the filter, because PorCodigoOuNota rewrites its arguments and the
    // parameters are const.
    const bool semDatas = PorCodigoOuNota(f.Codigo, f.NotaFiscal);
    // PadraoData is not even called when a code or an invoice number is given, so an invalid date
    // is then ignored rather than raised.
    f.DataEntrada = semDatas ? u"%"_s : PadraoData(pDataEntrada, u"Data da Entrada inválida!"_s);
    f.DataNotaFiscal = semDatas ? u"%"_s : PadraoData(pDataNotaFiscal, u"Data da Nota Fiscal inválida!"_s);
    f.CodigoFornecedor = pCodigoFornecedor;
    f.Fornecedor = pFornecedor;
    f.Tipo = pCodigoEntradaTipo;
    ValidarParametroTexto(f.CodigoFornecedor);
    ValidarParametroTexto(f.Fornecedor);
    ValidarParametroTexto(f.Tipo);
    return TdmEntrada::Modulo().PesquisarColetor(f);
}

TDataPacket TEntrada::ListarProdutos() const
{
    return TdmEntrada::Modulo().ListarProdutos(FCodigo);
}

TDataPacket TEntrada::ListarLotes(qint64 pCodigoProduto, int pCodigoUsuario) const
{
    return TdmEntrada::Modulo().ListarLotes(FCodigo, pCodigoProduto, pCodigoUsuario);
}

TDataPacket TEntrada::ListarSegregados(qint64 pCodigoProduto, int pCodigoUsuario) const
{
    return TdmEntrada::Modulo().ListarSegregados(FCodigo, pCodigoProduto, pCodigoUsuario);
}

TDataPacket TEntrada::ListarDevolvidos(qint64 pCodigoProduto, int pCodigoUsuario) const
{
    return TdmEntrada::Modulo().ListarDevolvidos(FCodigo, pCodigoProduto, pCodigoUsuario);
}

TDataPacket TEntrada::ListarUsuarios(TTipoLista pTipoLista, qint64 pCodigoProduto) const
{
    // The enum's number is what reaches the data module, so renumbering TTipoLista would change
    // which list is asked for.
    return TdmEntrada::Modulo().ListarUsuarios(static_cast<int>(pTipoLista), FCodigo, pCodigoProduto);
}

TDataPacket TEntrada::ListarProdutoLote() const
{
    return TdmEntrada::Modulo().ListarProdutoLote(FCodigo);
}

void TEntrada::AtualizarStatus()
{
    const TDataPacket p = TdmEntrada::Modulo().LerStatus(FCodigo);
    // Raised before Status is touched, so a receipt that is no longer found keeps its last known
    // status in memory.
    if (p.IsEmpty())
        LogExceptionSemPrefixo(u"Entrada não encontrada!"_s);
    if (!FStatus)
        FStatus = std::make_unique<TEntradaStatus>();
    // An existing object is updated in place, which keeps pointers obtained earlier from Status()
    // valid.
    FStatus->setCodigo(p.AsInteger(0, u"cdEntradaStatus"_s));
    FStatus->setNome(p.AsString(0, u"nmEntradaStatus"_s));
}

void TEntrada::AlterarImpressaoStatus(int pCodigoStatus)
{
    // The database comes first: if the write raises, the code in memory stays as it was.
    TdmEntrada::Modulo().AlterarImpressaoStatus(FCodigo, pCodigoStatus);
    if (!FImpressao)
        FImpressao = std::make_unique<TImpressaoStatus>();
    // Only the code is changed; a name loaded earlier stays until it is set separately.
    FImpressao->setCodigo(pCodigoStatus);
}

void TEntrada::AlterarTipoEntrada(int pCodigoTipo) const
{
    // The type held in memory is left alone, so Tipo() goes on giving the earlier one until
    // setTipo is called or the receipt is loaded again.
    TdmEntrada::Modulo().AlterarTipoEntrada(FCodigo, pCodigoTipo);
}
