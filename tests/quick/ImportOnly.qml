import Zelvo

ZelvoRect {
    look.color: "yellow"
    rotatable: true
}
