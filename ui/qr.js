// Draws a QR code.
