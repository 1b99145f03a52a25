/*
 * Reads and changes the system parameters, the shelf-life columns derived from them and the list
 * of e-mail recipients, with one prepared query for each statement. All of them run on the main
 * connection, so a caller can group several calls in one transaction, with Reservar first to keep
 * other writers out.
 */
#include "frame/uDmParametro.h"

#include "frame/core/uException.h"
#include "frame/data/uChave.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TdmParametro* dmParametro = nullptr;

namespace {
// Rows that hold the old default or none; the old value is bound twice, so a null one
// matches nothing and only the rows without a value change.
QString sqlValidade(const QString& tabela, const QString& coluna)
{
    // Table and column are joined into the text, since markers can stand only for values; pass
    // constants of the code. The marker order, new value and then old, is the one the three
    // cascade methods bind by.
    return u"UPDATE "_s + tabela + u" SET "_s + coluna + u" = :pNovo WHERE "_s + coluna + u" IS NULL OR "_s +
           coluna + u" = :pAntigo"_s;
}
} // namespace

// Parameter names are compared without case, as the suite's database always compared them.
TdmParametro::TdmParametro()
    : qryPegarParametro(TdmPrincipal::Principal(), u"SELECT vlParametro FROM tbParametro "
                                                   u"WHERE LOWER(nmParametro) = LOWER(:pnmParametro)"_s),
      qryAtualizarParametros(TdmPrincipal::Principal(),
                             u"SELECT cdParametro, nmParametro, vlParametro FROM tbParametro "
                             u"ORDER BY cdParametro"_s),
      qryAtualizarParametro(TdmPrincipal::Principal(), u"UPDATE tbParametro SET vlParametro = :pvlParametro "
                                                       u"WHERE cdParametro = :pcdParametro"_s),
      qryAtualizarValidadeFornecedor(TdmPrincipal::Principal(),
                                     sqlValidade(u"tbFornecedor"_s, u"ValidadeMinima"_s)),
      qryAtualizarValidadeProdutoEntrada(TdmPrincipal::Principal(),
                                         sqlValidade(u"tbProduto"_s, u"ValidadeMinimaEntrada"_s)),
      qryAtualizarValidadeProdutoSaida(TdmPrincipal::Principal(),
                                       sqlValidade(u"tbProduto"_s, u"ValidadeMinimaSaida"_s)),
      qryListarDestinatarios(TdmPrincipal::Principal(),
                             u"SELECT cdEmail, nmEmail FROM tbParametroIntegracaoEmail "
                             u"ORDER BY cdEmail"_s),
      qryExcluirDestinatarios(TdmPrincipal::Principal(), u"DELETE FROM tbParametroIntegracaoEmail"_s),
      qryInserirDestinatario(TdmPrincipal::Principal(), u"INSERT INTO tbParametroIntegracaoEmail (nmEmail) "
                                                        u"VALUES (:pnmEmail)"_s)
{
}

// Call it inside the transaction and before reading the values to be changed, or another writer
// could act between the reading and the update.
void TdmParametro::Reservar()
{
    TChave::Travar(Conexao(), u"tbParametro"_s);
}

bool TdmParametro::PegarParametro(const QString& pNome, QString& pValor)
{
    // Read as the text stored: a packet would turn a value that looks like a date into one.
    qryPegarParametro.Close();
    qryPegarParametro.SetParams({pNome});
    qryPegarParametro.Open();
    // Eof straight after Open means that no row has this name. A stored null still counts as found
    // and gives empty text, so only the result tells a missing parameter from an empty one.
    const bool achou = !qryPegarParametro.Eof();
    pValor = achou ? qryPegarParametro.Field(0).toString() : QString();
    qryPegarParametro.Close();
    return achou;
}

TDataPacket TdmParametro::AtualizarParametros()
{
    // The fields are fixed: a text value must stay text whatever the rows happen to hold.
    TDataPacket pacote({{u"cdParametro"_s, ftInteger},
                        {u"nmParametro"_s, ftString, 255},
                        {u"vlParametro"_s, ftString, 255},
                        {u"vlAntigo"_s, ftString, 255}});
    qryAtualizarParametros.Close();
    qryAtualizarParametros.Open();
    for (; !qryAtualizarParametros.Eof(); qryAtualizarParametros.Next()) {
        // The value goes into the row twice: vlAntigo keeps what was read, for comparison once
        // vlParametro has been edited.
        const QString valor = qryAtualizarParametros.Field(2).toString();
        pacote.AppendRow(
            {qryAtualizarParametros.Field(0), qryAtualizarParametros.Field(1).toString(), valor, valor});
    }
    qryAtualizarParametros.Close();
    return pacote;
}

void TdmParametro::AtualizarParametro(int pCodigo, const QString& pValor)
{
    // The value comes before the code because the SET marker precedes the WHERE marker, the
    // reverse of this method's arguments.
    qryAtualizarParametro.Executar({pValor, pCodigo});
}

void TdmParametro::AtualizarValidadeFornecedor(int pNovo, const QVariant& pAntigo)
{
    // With pNovo 30 and pAntigo 20, suppliers holding 20 or nothing get 30, while one holding 25
    // keeps it.
    qryAtualizarValidadeFornecedor.Executar({pNovo, pAntigo});
}

void TdmParametro::AtualizarValidadeProdutoEntrada(int pNovo, const QVariant& pAntigo)
{
    qryAtualizarValidadeProdutoEntrada.Executar({pNovo, pAntigo});
}

void TdmParametro::AtualizarValidadeProdutoSaida(int pNovo, const QVariant& pAntigo)
{
    qryAtualizarValidadeProdutoSaida.Executar({pNovo, pAntigo});
}

TDataPacket TdmParametro::ListarDestinatarios()
{
    return qryListarDestinatarios.Listar();
}

// Deletes the whole list, with no filter. To replace the list, run this before the
// InserirDestinatario calls, in one transaction if the old recipients must survive a failure.
void TdmParametro::ExcluirDestinatarios()
{
    qryExcluirDestinatarios.Executar();
}

void TdmParametro::InserirDestinatario(const QString& pEmail)
{
    qryInserirDestinatario.Executar({pEmail});
}
