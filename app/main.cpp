#include <cstdio>

int main() {
    std::puts("Pelomar");
    return 0;
}
