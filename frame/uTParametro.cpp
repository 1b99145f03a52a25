/*
 * Reads system parameters by name and carries the whole set through an edit: a packet is loaded
 * with each value beside a copy of itself, the window changes the value, and saving writes the
 * rows where the two differ. Names are matched without case throughout. Saving runs in one
 * transaction that also spreads new default shelf lives and records history. The remaining
 * functions check and normalise what is typed before it enters the packet.
 */
#include "frame/uTParametro.h"

#include "frame/core/uException.h"
#include "frame/core/uFormat.h"
#include "frame/data/uTransacao.h"
#include "frame/uDmParametro.h"
#include "frame/uFuncoes.h"
#include "frame/uTHistorico.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {
const QString SenhaSmtp = u"intSMTPSenha"_s;
const QString ValidadeEntrada = u"entValidadeMinimaPadrao"_s;
const QString ValidadeSaida = u"saiValidadeMinimaPadrao"_s;
const QString Sngpc = u"SNGPC_Confronta_Quantidade_Lote_Venda"_s;
const QString SkuBeep = u"SKU mínimo para Beep Individual"_s;

bool mesmoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString naoEncontrado(const QString& pNome)
{
    return u"Parâmetro \""_s + pNome + u"\" não encontrado!"_s;
}

// Surrounding blanks are ignored, so " 12 " gives 12; an empty text, or a number outside the range
// of int, raises the same message as letters do.
int inteiro(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(u"\""_s + texto + u"\" não é um valor inteiro válido!"_s);
    return valor;
}

// The old default of a cascade: none when the parameter held no value.
QVariant antigoInteiro(const QString& texto)
{
    return texto.trimmed().isEmpty() ? QVariant() : QVariant(inteiro(texto));
}

// Applies the scrambling to the password's two values of a packet row.
void trocarSenha(TDataPacket& pacote)
{
    for (int linha = 0; linha < pacote.RecordCount(); ++linha) {
        if (!mesmoNome(pacote.AsString(linha, u"nmParametro"_s), SenhaSmtp))
            continue;
        // Both values are converted alike, so an untouched password still compares equal in
        // SalvarParametros. The same routine unscrambles here and scrambles again on saving.
        for (const QString& campo : {u"vlParametro"_s, u"vlAntigo"_s})
            pacote.SetValue(linha, campo, Criptografar(pacote.AsString(linha, campo)));
    }
}

// The value stored now: a cascade replaces the shelf life that still holds it, which may
// differ from the one the window loaded when another workstation saved in between.
QString valorGravado(TdmParametro& dm, const QString& nome)
{
    QString valor;
    if (!dm.PegarParametro(nome, valor))
        throw Exception(naoEncontrado(nome));
    return valor;
}

const QString ValorInvalido = u"Valor inválido!\rInforme somente números."_s;
} // namespace

QString TParametro::PegarParametro(const QString& pNome)
{
    QString valor;
    if (!TdmParametro::Modulo().PegarParametro(pNome, valor)) {
        // The logging routines belong to an object, so this static method creates a temporary one
        // just to give the log line its class name.
        TParametro().LogError(naoEncontrado(pNome));
        throw Exception(naoEncontrado(pNome));
    }
    return valor;
}

TDataPacket TParametro::AtualizarParametros()
{
    TDataPacket pacote = TdmParametro::Modulo().AtualizarParametros();
    trocarSenha(pacote);
    return pacote;
}

void TParametro::SalvarParametros(const TDataPacket& pParametros, THistorico& pHistorico)
{
    // Sorts row numbers instead of rows, leaving the caller's packet as it is: codes 7, 2, 5 give
    // the order 1, 2, 0. Updates and history rows thus follow the parameter code, however the
    // packet is arranged.
    QList<int> ordem(pParametros.RecordCount());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        return pParametros.AsLargeInt(a, u"cdParametro"_s) < pParametros.AsLargeInt(b, u"cdParametro"_s);
    });

    TdmParametro& dm = TdmParametro::Modulo();
    pHistorico.setCodigoRegistro(0);
    try {
        // Declared inside the try block, so on an exception it is destroyed before the handler
        // below logs the message.
        TTransacao transacao(dm.Conexao());
        // Another workstation may save the parameters at the same time: held until commit,
        // the stored values read below are the ones this save replaces.
        dm.Reservar();
        for (const int linha : std::as_const(ordem)) {
            const QString novo = pParametros.AsString(linha, u"vlParametro"_s);
            const QString antigo = pParametros.AsString(linha, u"vlAntigo"_s);
            // For the mail password both sides are in clear here; scrambling comes later and
            // affects only what is stored.
            if (novo == antigo)
                continue;
            const QString nome = pParametros.AsString(linha, u"nmParametro"_s);
            // A longer value would have been cut short by the update statement; refuse it instead.
            if (novo.size() > TamanhoMaximoValor)
                throw Exception(
                    Format(u"Valor inválido!\rO valor do parâmetro \"%s\" tem mais de %d caracteres."_s,
                           {nome, TamanhoMaximoValor}));
            QString gravar = novo;
            if (mesmoNome(nome, SenhaSmtp)) {
                if (!CriptografiaArmazenavel(novo))
                    throw Exception(u"Senha inválida!\rA senha não pode conter o caractere \">\"."_s);
                gravar = Criptografar(novo);
            } else if (mesmoNome(nome, ValidadeEntrada)) {
                const int meses = inteiro(novo);
                // Has to be read before AtualizarParametro below overwrites it. If the window
                // loaded 6, another workstation stored 8 and the user enters 12, the value to
                // replace is 8, not 6.
                const QVariant anterior = antigoInteiro(valorGravado(dm, nome));
                dm.AtualizarValidadeFornecedor(meses, anterior);
                dm.AtualizarValidadeProdutoEntrada(meses, anterior);
            } else if (mesmoNome(nome, ValidadeSaida)) {
                // Only products have an exit shelf life to update, whereas the entry default above
                // covers suppliers as well.
                dm.AtualizarValidadeProdutoSaida(inteiro(novo), antigoInteiro(valorGravado(dm, nome)));
            }
            dm.AtualizarParametro(pParametros.AsInteger(linha, u"cdParametro"_s), gravar);
            // The history text names the parameter but neither its old nor its new value, so the
            // mail password does not end up in it.
            pHistorico.setObservacao(u"Alterado o valor do parâmetro \""_s + nome + u'"');
            pHistorico.Salvar();
        }
        transacao.Commit();
    } catch (const Exception& e) {
        TParametro().LogError(e.Message());
        throw;
    }
}

TDataPacket TParametro::ListarDestinatarios()
{
    return TdmParametro::Modulo().ListarDestinatarios();
}

void TParametro::SalvarDestinatarios(const TDataPacket& pDestinatarios)
{
    TdmParametro& dm = TdmParametro::Modulo();
    // All or nothing: a failed insert must not leave the list emptied.
    TTransacao transacao(dm.Conexao());
    // An empty packet is a valid request: it deletes the recipients and commits an empty list.
    dm.ExcluirDestinatarios();
    for (int linha = 0; linha < pDestinatarios.RecordCount(); ++linha)
        dm.InserirDestinatario(pDestinatarios.AsString(linha, u"nmEmail"_s));
    transacao.Commit();
}

int TParametro::LinhaDoParametro(const TDataPacket& pParametros, const QString& pNome)
{
    // Scans from the top, so if a name occurred twice the first row would be the one read and
    // changed.
    for (int linha = 0; linha < pParametros.RecordCount(); ++linha) {
        if (mesmoNome(pParametros.AsString(linha, u"nmParametro"_s), pNome))
            return linha;
    }
    throw Exception(naoEncontrado(pNome));
}

QString TParametro::ValorDoParametro(const TDataPacket& pParametros, const QString& pNome)
{
    return pParametros.AsString(LinhaDoParametro(pParametros, pNome), u"vlParametro"_s);
}

void TParametro::DefinirValor(TDataPacket& pParametros, const QString& pNome, const QString& pValor)
{
    // Changes vlParametro alone. vlAntigo must keep the loaded value, since SalvarParametros finds
    // the edited rows by comparing the two.
    pParametros.SetValue(LinhaDoParametro(pParametros, pNome), u"vlParametro"_s, pValor);
}

int TParametro::ValorInteiro(const TDataPacket& pParametros, const QString& pNome)
{
    return inteiro(ValorDoParametro(pParametros, pNome));
}

bool TParametro::Percentual(const QString& pNome)
{
    return mesmoNome(pNome, u"entIndicadoresEficienciaMeta"_s) ||
           mesmoNome(pNome, u"entIndicadoresEficienciaAceitavel"_s) ||
           mesmoNome(pNome, u"saiEficienciaMinima"_s);
}

QString TParametro::AjudaSngpc()
{
    return u"Padrões permitidos:\r0 - Não utiliza confronto de dados xml x recebido\r"
           u"1 - Utiliza o processo para produtos SNGPC\r"
           u"2 - Utiliza o processo para todo item com controle de lote"_s;
}

// The digit test comes first and also rejects signs, blanks and digits of other scripts, so the
// later steps deal with non-negative numbers only. The beep count then returns early, with its own
// treatment of empty and oversized input, before the rules for the other fields.
TParametro::TCampoNumerico TParametro::TratarCampoNumerico(const QString& pNome, const QString& pTexto)
{
    // The key filter drops anything but digits; pasted text is checked here.
    if (std::any_of(pTexto.cbegin(), pTexto.cend(), [](QChar c) { return c < u'0' || c > u'9'; }))
        throw Exception(ValorInvalido);
    if (mesmoNome(pNome, SkuBeep)) {
        if (pTexto.isEmpty())
            return {QString(), u"0"_s, false};
        // The field keeps what was typed while the stored value is normalised: "007" stays on
        // screen and "7" is stored. A number too big for int raises the message of inteiro.
        return {pTexto, QString::number(inteiro(pTexto)), false};
    }
    if (pTexto.isEmpty())
        return {u"0"_s, u"0"_s, true};
    if (pTexto.size() > TamanhoMaximoValor)
        throw Exception(ValorInvalido);
    bool ok = false;
    // With only digits left, a failed conversion can only mean overflow, as up to 50 digits are
    // let through. That is why !ok counts as "too large" below: a percentage of "150" or of thirty
    // digits becomes "100", and "3" for the confrontation raises the help text while "2" passes.
    const qlonglong numero = pTexto.toLongLong(&ok);
    if (Percentual(pNome) && (!ok || numero > 100))
        return {u"100"_s, u"100"_s, true};
    if (mesmoNome(pNome, Sngpc) && (!ok || numero > 2))
        throw Exception(AjudaSngpc());
    // Other fields have no upper bound besides their length, and leading zeros are stored as
    // typed.
    return {pTexto, pTexto, false};
}

QString TParametro::TratarIdentificacaoCD(const QString& pTexto)
{
    // Upper case comes before the cut because it can lengthen a text ("ß" becomes "SS"); the limit
    // then holds for the final result.
    return pTexto.toUpper().left(TamanhoIdentificacaoCD);
}
