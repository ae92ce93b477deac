import QtQuick

// A screen that cannot be drawn: it names a type that does not exist.
Item {
    NoSuchType {}
}
