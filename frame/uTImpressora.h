// The workstation's label printer: the language it speaks and the port (a device or a
// file) that the label's command text is written to, unchanged. One instance per running
// program, shared by every work window.
#pragma once

#include "frame/uTPadrao.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TEtiqueta;

// Stored in the workstation file as its ordinal.
enum TImpressoraModelo
{
    imDataMax = 0,
    imZebraEPL2 = 1,
    imZebraZPL2 = 2
};

class TImpressora : public TPadrao
{
public:
    TImpressora() = default;
    TImpressora(TImpressoraModelo pModelo, QString pPorta) : FModelo(pModelo), FPorta(std::move(pPorta)) {}

    TImpressoraModelo Modelo() const { return FModelo; }
    void setModelo(TImpressoraModelo valor) { FModelo = valor; }
    const QString& Porta() const { return FPorta; }
    void setPorta(const QString& valor) { FPorta = valor; }

    // Writes the label's commands in this printer's language to the port, replacing what
    // a file of that name held, then waits 500 ms for the printer. Raises the printing
    // failure message when the label has no commands for the language or the port cannot
    // be opened or written within the time limit (a FIFO nobody reads never blocks).
    void Imprimir(const TEtiqueta& pEtiqueta);

    // The file a port name stands for: "LPT1" to "LPT9" and "PRN" the parallel printer
    // devices (/dev/lp0...), "COM1"... the serial ones (/dev/ttyS0...), "USB001"... the USB
    // printers (/dev/usb/lp0...), with or without a trailing ':' and in any case; any other
    // text is a path, relative to the program folder unless absolute.
    static QString CaminhoDaPorta(const QString& pPorta);
    // Whether the port name stands for a device that must exist (it is never created).
    static bool PortaDeDispositivo(const QString& pPorta);
    // The port as the settings window keeps it: port names in upper case; a path (it holds
    // a '/') as typed, since file names here tell case apart.
    static QString NormalizarPorta(const QString& pPorta);
    // The bytes sent for these command lines: each line and then one more CR LF, text in
    // Windows-1252 (characters outside it become '?').
    static QByteArray TextoDosComandos(const QStringList& pLinhas);

    static QString MensagemFalha();
    // How long a port may take to be opened and to take a label (5 s unless set; tests
    // shorten it). Past it the printing fails with MensagemFalha().
    static void DefinirTempoLimitePorta(int pMilissegundos);

private:
    TImpressoraModelo FModelo = imDataMax;
    QString FPorta = QStringLiteral("LPT1");
};
