// The examples are only compiled and linked, never run: each needs the program around it
// that the README's text describes.
int main() { return 0; }
